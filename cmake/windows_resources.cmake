# A Windows program's resources: its version information (maker, product,
# version, description) and, for the window program, its icon, compiled by
# MinGW's windres from resources/windows/version_info.rc.in.
# usage: mensor_windows_resources(TARGET DESCRIPTION [ICON])
function(mensor_windows_resources target description)
    get_target_property(MENSOR_RC_NAME ${target} OUTPUT_NAME)
    if(NOT MENSOR_RC_NAME)
        set(MENSOR_RC_NAME ${target})
    endif()
    set(MENSOR_RC_DESCRIPTION "${description}")
    set(MENSOR_RC_ICON "")
    if(ARGV2 STREQUAL "ICON")
        # Explorer and the Start menu show the file's first icon; Qt gives
        # the windows the one named IDI_ICON1, so the taskbar shows it too.
        set(MENSOR_RC_ICON "IDI_ICON1 ICON \"${PROJECT_SOURCE_DIR}/resources/windows/Mensor2.ico\"")
    endif()
    set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}_version_info.rc)
    configure_file(${PROJECT_SOURCE_DIR}/resources/windows/version_info.rc.in ${rc} @ONLY)
    target_sources(${target} PRIVATE ${rc})
endfunction()
