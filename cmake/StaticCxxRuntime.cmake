# The C++ runtime linked into a program instead of loaded beside it: a
# one-shot command spends more time having the dynamic loader map and
# relocate libstdc++ than converting. Off under the sanitizers, whose
# runtimes replace the allocation functions that libstdc++ would bring.
option(QUANTIVO_STATIC_CXX_RUNTIME "Link libstdc++ and libgcc into quantivo-convert" ON)

function(quantivo_static_cxx_runtime target)
  if(QUANTIVO_STATIC_CXX_RUNTIME)
    target_link_options(${target} PRIVATE -static-libstdc++ -static-libgcc)
  endif()
endfunction()
