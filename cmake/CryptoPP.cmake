# Crypto++ as the target mk_cryptopp.
# The static archive is preferred: the game calls two of its ciphers, and the
# shared library's static initialisers touch pages all over its 5 MB (about
# 3 MB resident per process); a static link keeps only the objects we call.
# Where no archive is installed, the shared library is used.
option(MK_CRYPTOPP_STATIC "Link Crypto++ statically when its archive is installed" ON)
pkg_check_modules(CRYPTOPP REQUIRED libcrypto++)
add_library(mk_cryptopp INTERFACE)
if(MK_CRYPTOPP_STATIC)
  find_library(MK_CRYPTOPP_ARCHIVE NAMES libcrypto++.a libcryptopp.a HINTS ${CRYPTOPP_LIBRARY_DIRS})
endif()
if(MK_CRYPTOPP_STATIC AND MK_CRYPTOPP_ARCHIVE)
  message(STATUS "Crypto++: static archive ${MK_CRYPTOPP_ARCHIVE}")
  find_package(Threads REQUIRED)  # the archive's locks
  add_library(mk_cryptopp_archive STATIC IMPORTED)
  set_target_properties(mk_cryptopp_archive PROPERTIES IMPORTED_LOCATION ${MK_CRYPTOPP_ARCHIVE})
  target_include_directories(mk_cryptopp INTERFACE ${CRYPTOPP_INCLUDE_DIRS})
  target_link_libraries(mk_cryptopp INTERFACE mk_cryptopp_archive Threads::Threads)
  # One archive member we need drags in the library's public-key code through
  # shared template instances; dropping unreferenced sections leaves most of it
  # out (the game's code resident in a race: 3.4 MB instead of 4.1 MB).
  target_link_options(mk_cryptopp INTERFACE LINKER:--gc-sections)
else()
  if(MK_CRYPTOPP_STATIC)
    message(STATUS "Crypto++: no static archive found; linking the shared library")
  else()
    message(STATUS "Crypto++: shared library (MK_CRYPTOPP_STATIC is off)")
  endif()
  pkg_check_modules(CRYPTOPP_SHARED REQUIRED IMPORTED_TARGET libcrypto++)
  target_link_libraries(mk_cryptopp INTERFACE PkgConfig::CRYPTOPP_SHARED)
endif()
