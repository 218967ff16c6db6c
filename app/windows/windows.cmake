# The window program for Windows: one .exe with Qt linked in statically (Qt from
# scripts/build-windows-qt.sh), needing no DLL beside it.

# A window program: no console opens beside it.
set_target_properties(musictidy PROPERTIES WIN32_EXECUTABLE ON)
# The native platform plugin and style, linked in (static Qt imports its default plugins
# by itself; named here so that the program does not depend on those defaults).
qt_import_plugins(musictidy INCLUDE Qt6::QWindowsIntegrationPlugin Qt6::QWindowsVistaStylePlugin)

# Qt's own texts (standard buttons, the file and message dialogs) in Japanese: Debian's
# translations of this Qt version (qt6-translations-l10n), compiled in. The embedded
# qt.conf makes QLibraryInfo::path(QLibraryInfo::TranslationsPath) name them, so the
# program loads them as it does from Qt's translations folder on Linux.
find_file(musictidy_qtbase_ja qtbase_ja.qm PATHS /usr/share/qt6/translations
          NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
qt_add_resources(musictidy_app musictidy_qt_translations
    PREFIX /translations
    BASE /usr/share/qt6/translations
    FILES ${musictidy_qtbase_ja})
qt_add_resources(musictidy_app musictidy_qt_conf
    PREFIX /qt/etc
    BASE ${CMAKE_CURRENT_LIST_DIR}
    FILES ${CMAKE_CURRENT_LIST_DIR}/qt.conf)
