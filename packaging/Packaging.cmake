# Installation, desktop integration and the Debian package. Included from the top-level
# CMakeLists.txt (one directory scope), so that the rendered icons can also go into the
# program's resources as its window icon.
include(GNUInstallDirs)

set(VELMORA_APP_ID org.velmora.Velmora)
set(VELMORA_MAINTAINER "The Velmora developers <velmora@velmora.org>")
set(pkg_src ${PROJECT_SOURCE_DIR}/packaging)
set(pkg_out ${PROJECT_BINARY_DIR}/packaging)
set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/velmora)

# The application icon: one SVG, every PNG size rendered from it.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(icon_svg ${pkg_src}/${VELMORA_APP_ID}.svg)
set(window_icons "")
set(icon_pngs "")
foreach(size 16 24 32 48 64 128 256 512)
  set(png ${pkg_out}/icons/${size}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${pkg_out}/icons
    COMMAND ${RSVG_CONVERT} --width=${size} --height=${size} --output=${png} ${icon_svg}
    DEPENDS ${icon_svg}
    VERBATIM)
  list(APPEND icon_pngs ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${VELMORA_APP_ID}.png)
  if(size LESS_EQUAL 256)
    list(APPEND window_icons ${png})
  endif()
endforeach()
qt_add_resources(velmora velmora_icons PREFIX /icons BASE ${pkg_out}/icons FILES ${window_icons})
install(FILES ${icon_svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The release date in the form of a Debian changelog (RFC 5322), weekday included.
string(REGEX MATCH "^([0-9]+)-([0-9]+)-([0-9]+)$" _ ${VELMORA_RELEASE_DATE})
set(year ${CMAKE_MATCH_1})
math(EXPR month "${CMAKE_MATCH_2} - 1")
math(EXPR day "${CMAKE_MATCH_3}")
set(month_offsets 0 3 2 5 0 3 5 1 4 6 2 4)
list(GET month_offsets ${month} offset)
set(y ${year})
if(month LESS 2)
  math(EXPR y "${y} - 1")
endif()
math(EXPR weekday "(${y} + ${y} / 4 - ${y} / 100 + ${y} / 400 + ${offset} + ${day}) % 7")
set(weekdays Sun Mon Tue Wed Thu Fri Sat)
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(GET weekdays ${weekday} weekday)
list(GET months ${month} month)
set(VELMORA_RELEASE_DATE_RFC2822 "${weekday}, ${day} ${month} ${year} 00:00:00 +0000")

# Texts that carry the version: man pages, changelog, metainfo.
configure_file(${pkg_src}/velmora.1.in ${pkg_out}/velmora.1 @ONLY)
configure_file(${pkg_src}/ulk.1.in ${pkg_out}/ulk.1 @ONLY)
configure_file(${pkg_src}/changelog.in ${pkg_out}/changelog @ONLY)
configure_file(${pkg_src}/${VELMORA_APP_ID}.metainfo.xml.in ${pkg_out}/${VELMORA_APP_ID}.metainfo.xml @ONLY)
set(compressed "")
foreach(file velmora.1 ulk.1 changelog)
  # -n: no name or time stamp in the header, so equal input gives equal bytes.
  add_custom_command(OUTPUT ${pkg_out}/${file}.gz
    COMMAND gzip -9n -c ${pkg_out}/${file} > ${pkg_out}/${file}.gz
    DEPENDS ${pkg_out}/${file})
  list(APPEND compressed ${pkg_out}/${file}.gz)
endforeach()
add_custom_target(velmora_packaging ALL DEPENDS ${compressed} ${icon_pngs})

# Debian's hardening for the installed programs: read-only relocations, resolved at start.
target_link_options(velmora PRIVATE LINKER:-z,relro,-z,now)
target_link_options(ulk PRIVATE LINKER:-z,relro,-z,now)
install(TARGETS velmora ulk RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${pkg_src}/${VELMORA_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${pkg_out}/${VELMORA_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${pkg_out}/velmora.1.gz ${pkg_out}/ulk.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${pkg_src}/copyright ${pkg_out}/changelog.gz DESTINATION ${doc_dir})
# velmora-provider and velmora-seed are development tools: they have no install rules.

# The Debian package: velmora_<version>_<arch>.deb. Library dependencies come from
# dpkg-shlibdeps; what the program loads at run time (QML modules, the platform
# plugins) is named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velmora)
set(CPACK_PACKAGE_VENDOR "The Velmora developers")
set(CPACK_PACKAGE_CONTACT ${VELMORA_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "exam simulator for certification practice")
# Lines of at most 80 characters; a line holding only " ." separates paragraphs.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Velmora keeps a library of encrypted exam files, brought in from disk or"
  "downloaded from an address, and runs practice tests on them: the whole exam"
  "or a range of its questions, in order or shuffled, with or without the"
  "answers shown. The interface speaks English, German, Japanese, Korean and"
  "Chinese."
  ""
  "The package also holds ulk, the command-line tool that encodes, decodes and"
  "checks exam files.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# libssl3, libzip4 and libsqlite3-0 are opened at first use, and SVG pictures are read by the
# plugin in libqt6svg6: dpkg-shlibdeps sees no link to them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libssl3, libzip4, libsqlite3-0, libqt6svg6, qt6-qpa-plugins, qml6-module-qtquick, qml6-module-qtqml-workerscript, qml6-module-qtqml-models, qml6-module-qtquick-window, qml6-module-qtquick-controls, qml6-module-qtquick-templates, qml6-module-qtquick-layouts, qml6-module-qtquick-shapes, qml6-module-qtquick-dialogs, qml6-module-qt-labs-folderlistmodel, qml6-module-qtcore")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-cjk, qt6-translations-l10n")
include(CPack)
