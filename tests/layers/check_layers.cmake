# Builds each layer probe (tests/layers/CMakeLists.txt): a "sees" probe must
# compile; a "blind_to_<layer>" probe must fail, and on its #include of that
# layer's header, not for another reason.
# cmake -DBUILD_DIR=<build> -DCONFIG=<config> -DPROBES=<probe;...> -P check_layers.cmake
set(failures 0)
foreach(probe IN LISTS PROBES)
  set(config_args)
  if(CONFIG)
    set(config_args --config ${CONFIG})
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} ${config_args}
                          --target layer_probe_${probe}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(probe MATCHES "_blind_to_([a-z]+)$")
    set(layer ${CMAKE_MATCH_1})
    if(rc EQUAL 0)
      message(SEND_ERROR "${probe}: compiled, so it reaches \"${layer}/...\"")
    # The missing file must be the layer's header itself (GCC, Clang, MSVC), not
    # one that a header of the layer includes in turn (Qt's, say).
    elseif(NOT out MATCHES "(${layer}/[a-z_]+\\.hpp: No such file|'${layer}/[a-z_]+\\.hpp' file not found|Cannot open include file: '${layer}/[a-z_]+\\.hpp')")
      message(SEND_ERROR "${probe}: failed, but not on the ${layer} header:\n${out}")
    else()
      message(STATUS "${probe}: does not see \"${layer}/...\", as it should")
    endif()
  else()
    if(NOT rc EQUAL 0)
      message(SEND_ERROR "${probe}: did not compile:\n${out}")
    else()
      message(STATUS "${probe}: compiles")
    endif()
  endif()
endforeach()
