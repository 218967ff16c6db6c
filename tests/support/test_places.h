#pragma once

#include "model/places.h"

namespace musictidy::testing {

// The places of the test running now: folders of its own under a temporary folder
// of the test program's, removed at its end, never the user's home. The same test
// gets the same places in every process, a child it forks included; open to all,
// as /tmp is, for tests that run a command as another user.
const Places& TestPlaces();

// Before the program is run as a process of its own (which inherits this one's
// environment): its main then finds the test's places.
void UseTestPlacesInThisProcess();

}  // namespace musictidy::testing
