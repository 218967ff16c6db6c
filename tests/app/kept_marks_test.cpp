// The marks kept beside the last session's list: read back as they were written, and
// those an older version wrote read with the sources it numbered.
#include <gtest/gtest.h>

#include "app/kept_marks.h"

namespace musictidy {
namespace {

MusicList ListWithTwoNames() {
    MusicList list;
    list.SetColumnCount(6);
    list.SetRowCount(3);
    list.SetCell(3, 1, "Nada Soso");
    list.SetCell(4, 2, "Yamashita Tatsuro");
    return list;
}

TEST(KeptMarks, ComeBackAsTheyWereWritten) {
    MusicList written = ListWithTwoNames();
    written.SetMark(3, 1, SuggestionMark{SuggestionSource::kKnownTitle, "", true});
    written.SetMark(4, 2, SuggestionMark{SuggestionSource::kGuessNameSplit, "Yamashita Tatsuo"});
    MusicList read = ListWithTwoNames();
    ApplyKeptMarks(read, KeptMarksText(written));
    ASSERT_NE(read.Mark(3, 1), nullptr);
    EXPECT_EQ(read.Mark(3, 1)->source, SuggestionSource::kKnownTitle);
    EXPECT_TRUE(read.Mark(3, 1)->numbered);
    ASSERT_NE(read.Mark(4, 2), nullptr);
    EXPECT_EQ(read.Mark(4, 2)->source, SuggestionSource::kGuessNameSplit);
    EXPECT_EQ(read.Mark(4, 2)->alternative, "Yamashita Tatsuo");
}

// The first format knew no song titles of its own: its 5 was an ENAMDICT person, its
// 12 the last source there was; a 13 was never written and is passed over.
TEST(KeptMarks, OfTheFirstFormatKeepTheirSources) {
    MusicList read = ListWithTwoNames();
    ApplyKeptMarks(read,
                   "musictidy suggestion marks 1\n"
                   "1\t3\t4\tNada Soso\t\t0\n"
                   "2\t4\t5\tYamashita Tatsuro\t\t0\n");
    ASSERT_NE(read.Mark(3, 1), nullptr);
    EXPECT_EQ(read.Mark(3, 1)->source, SuggestionSource::kKnownArtist);
    ASSERT_NE(read.Mark(4, 2), nullptr);
    EXPECT_EQ(read.Mark(4, 2)->source, SuggestionSource::kPersonsName);

    MusicList last = ListWithTwoNames();
    ApplyKeptMarks(last,
                   "musictidy suggestion marks 1\n"
                   "1\t3\t12\tNada Soso\t\t0\n"
                   "2\t4\t13\tYamashita Tatsuro\t\t0\n");
    ASSERT_NE(last.Mark(3, 1), nullptr);
    EXPECT_EQ(last.Mark(3, 1)->source, SuggestionSource::kGuessLoanword);
    EXPECT_EQ(last.Mark(4, 2), nullptr);
}

}  // namespace
}  // namespace musictidy
