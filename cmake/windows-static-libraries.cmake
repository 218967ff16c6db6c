# Included after each project() of the Windows build (see mingw-w64-x86_64.cmake):
# every library found is a static one, so that -static links it into the .exe rather
# than leave it to a DLL's import library (zlib, which TagLib's pkg-config file names).
set(CMAKE_FIND_LIBRARY_SUFFIXES .a)
