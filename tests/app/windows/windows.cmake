# The window's tests in the Windows build, run under Wine on Qt's offscreen platform
# (linked in: static Qt imports only the native one by itself). The screenshot tool
# draws with the native platform.
qt_import_plugins(app_tests INCLUDE Qt6::QOffscreenIntegrationPlugin)
qt_import_plugins(qt_translation_tests INCLUDE Qt6::QOffscreenIntegrationPlugin)
qt_import_plugins(window_screenshot INCLUDE Qt6::QWindowsIntegrationPlugin
                  Qt6::QWindowsVistaStylePlugin)
target_sources(app_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/qt_translations_test.cpp)
