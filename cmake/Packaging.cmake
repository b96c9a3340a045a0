# Installation into the usual Linux places and the Debian package made from it by CPack
# (./scripts/package.sh). Everything that shows a version takes PROJECT_VERSION.

include(GNUInstallDirs)

set(LONGROOM_APP_ID org.longroom.Longroom)
set(packaging_dir ${PROJECT_SOURCE_DIR}/packaging)
set(generated_dir ${CMAKE_BINARY_DIR}/packaging)

install(TARGETS longroom longroom-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

install(FILES ${packaging_dir}/${LONGROOM_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${packaging_dir}/${LONGROOM_APP_ID}.metainfo.xml.in
               ${generated_dir}/${LONGROOM_APP_ID}.metainfo.xml @ONLY)
install(FILES ${generated_dir}/${LONGROOM_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${packaging_dir}/icons/longroom.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 16 24 32 48 64 128 256 512)
  install(FILES ${packaging_dir}/icons/${size}x${size}/longroom.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# Manual pages and the changelog go in compressed, without a time stamp in the gzip header, so
# that the same sources give the same package.
set(compressed)
foreach(page longroom longroom-cli)
  configure_file(${packaging_dir}/${page}.1.in ${generated_dir}/${page}.1 @ONLY)
  list(APPEND compressed ${page}.1)
endforeach()
# A package of our own making is a native one: its changelog is changelog.gz.
execute_process(COMMAND date -u -R -d "${LONGROOM_RELEASE_DATE} 12:00"
                OUTPUT_VARIABLE LONGROOM_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
configure_file(${packaging_dir}/changelog.in ${generated_dir}/changelog @ONLY)
list(APPEND compressed changelog)
set(compressed_files)
foreach(file IN LISTS compressed)
  add_custom_command(OUTPUT ${generated_dir}/${file}.gz
                     COMMAND gzip -9 -n -c ${file} > ${file}.gz
                     DEPENDS ${generated_dir}/${file}
                     WORKING_DIRECTORY ${generated_dir}
                     VERBATIM)
  list(APPEND compressed_files ${generated_dir}/${file}.gz)
endforeach()
add_custom_target(longroom_package_files ALL DEPENDS ${compressed_files})
install(FILES ${generated_dir}/longroom.1.gz ${generated_dir}/longroom-cli.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${generated_dir}/changelog.gz ${packaging_dir}/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/longroom)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME longroom)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Longroom Developers")
set(CPACK_PACKAGE_CONTACT "Longroom Developers <developers@longroom.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "companion for the manager of a team in an online cricket game")
set(CPACK_PACKAGE_DESCRIPTION_FILE ${packaging_dir}/description.txt)
set(CPACK_PACKAGE_INSTALL_DIRECTORY /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://longroom.org/)
# The dependencies are worked out from the libraries the programs link, by dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Noto covers the scripts of the game's countries beyond Latin, Greek and Cyrillic.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-noto-core)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
