# Installing and packaging: `cmake --install` puts the program and what
# comes with it in the standard places of a Debian system, and `cpack` (run
# in the build tree) makes a .deb of the same files.
#   bin/verimont                       the program
#   bin/verimont-{cfg,frame,pic,section}tool   the authoring tools
#   lib/verimont/verimont-*.so         the window and terminal front-ends
#   share/verimont/sample/             the sample data set and its booklet
#   share/verimont/verimont.html       the web page, where verimont_web_page built it
#   share/man/man1/verimont.1.gz       the manual page
#   share/applications/, share/icons/  the desktop entry and its icon
#   share/doc/verimont/                README, copyright, changelog
# The installed program finds its modules in ../lib/verimont and, without a
# BASENAME, the sample in ../share/verimont/sample (shell/install_paths.h).
include(GNUInstallDirs)
set(VERIMONT_PACKAGING ${PROJECT_SOURCE_DIR}/packaging)

install(TARGETS verimont RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
foreach(module verimont_sdl_module verimont_term_module)
  if(TARGET ${module})
    install(TARGETS ${module} LIBRARY DESTINATION lib/verimont)
  endif()
endforeach()
# The tools under names of the program's own, clear of other programs'.
foreach(tool cfgtool frametool pictool sectiontool)
  install(PROGRAMS $<TARGET_FILE:${tool}> DESTINATION ${CMAKE_INSTALL_BINDIR}
          RENAME verimont-${tool})
  # Stripped as the targets are when the package asks for it.
  install(CODE "if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND ${CMAKE_STRIP} --strip-unneeded
                    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/verimont-${tool}\")
  endif()")
endforeach()

# The sample data set as the build made it, without what runs leave beside
# it (print files, logs).
install(DIRECTORY ${PROJECT_BINARY_DIR}/data/sample/ DESTINATION ${CMAKE_INSTALL_DATADIR}/verimont/sample
        FILES_MATCHING PATTERN "KW52.CFG" PATTERN "KW52.FRM" PATTERN "KW52.IND" PATTERN "*.PIC"
        PATTERN "*.CMP" PATTERN "booklet.html" PATTERN "booklet.pdf")

# The web page as a release artefact of this build: the target
# verimont_web_page builds it from this tree (scripts/web-build.sh, which
# needs Emscripten) into web/, and the install takes its single file where
# it was built.
add_custom_target(verimont_web_page
  COMMAND ${PROJECT_SOURCE_DIR}/scripts/web-build.sh ${PROJECT_BINARY_DIR} ${PROJECT_BINARY_DIR}/web
  DEPENDS sample_data
  COMMENT "The web page from this build"
  VERBATIM USES_TERMINAL)
install(FILES ${PROJECT_BINARY_DIR}/web/verimont.html DESTINATION ${CMAKE_INSTALL_DATADIR}/verimont
        OPTIONAL)

# The manual page and the changelog compressed, as Debian keeps them.
set(compressed ${PROJECT_BINARY_DIR}/packaging)
add_custom_command(
  OUTPUT ${compressed}/verimont.1.gz ${compressed}/changelog.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${compressed}
  COMMAND sh -c "gzip -9nc \"$0\" >\"$1\" && gzip -9nc \"$2\" >\"$3\""
          ${VERIMONT_PACKAGING}/verimont.1 ${compressed}/verimont.1.gz
          ${VERIMONT_PACKAGING}/changelog ${compressed}/changelog.gz
  DEPENDS ${VERIMONT_PACKAGING}/verimont.1 ${VERIMONT_PACKAGING}/changelog
  COMMENT "The manual page and the changelog, compressed"
  VERBATIM)
add_custom_target(verimont_packaging_files ALL
                  DEPENDS ${compressed}/verimont.1.gz ${compressed}/changelog.gz)
install(FILES ${compressed}/verimont.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${VERIMONT_PACKAGING}/verimont.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${VERIMONT_PACKAGING}/verimont.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${VERIMONT_PACKAGING}/copyright
              ${compressed}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/verimont)

# The .deb. Its dependencies are computed by dpkg-shlibdeps when cpack runs
# (package_dependencies.cmake): the program's and the tools' libraries as
# Depends, the front-end modules' as Recommends, since each module is
# optional (the program runs headless or in the other front-end without it).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME verimont)
set(CPACK_PACKAGE_VENDOR "the verimont developers")
set(CPACK_PACKAGE_CONTACT "verimont developers <verimont@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "practice-test companion for a printed preparation book")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "A full-screen, keyboard-driven program that holds the answer sheet, the\n\
answer keys, the explanations and the score tables of a practice test whose\n\
questions are in a booklet: practice mode, the timed test of six sections,\n\
the score report, strengths and weaknesses and the review of the questions\n\
missed. It runs in a window, in a terminal or headless; a sample test with\n\
its booklet is included.")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The files whose libraries the package depends on, and those whose libraries
# it recommends, for package_dependencies.cmake.
set(depends_files "$<TARGET_FILE:verimont>")
foreach(tool cfgtool frametool pictool sectiontool)
  string(APPEND depends_files ";$<TARGET_FILE:${tool}>")
endforeach()
set(recommends_files "")
foreach(module verimont_sdl_module verimont_term_module)
  if(TARGET ${module})
    string(APPEND recommends_files ";$<TARGET_FILE:${module}>")
  endif()
endforeach()
file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/packaging/package_files.cmake
     CONTENT "set(VERIMONT_DEPENDS_FILES \"${depends_files}\")
set(VERIMONT_RECOMMENDS_FILES \"${recommends_files}\")
set(VERIMONT_SHLIBDEPS_FOLDER \"${PROJECT_BINARY_DIR}/packaging/shlibdeps\")
include(\"${PROJECT_SOURCE_DIR}/cmake/package_dependencies.cmake\")
")
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/packaging/package_files.cmake)
include(CPack)
