# Warnings for our own targets only; CI turns them into errors with CMAKE_COMPILE_WARNING_AS_ERROR.
function(tagwright_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor)
endfunction()
