# A text of data/ with the build's values filled in (@VARIABLE@), compressed as Debian keeps its documents:
# gzip -9n, with no name or time inside, so that the same text gives the same bytes. The program's target
# builds it, so that installing the program finds it there.
function(tagwright_compressed_text target source output)
    configure_file(${source} ${output}.in @ONLY)
    add_custom_command(OUTPUT ${output}.gz
                       COMMAND ${CMAKE_COMMAND} -E copy ${output}.in ${output}
                       COMMAND gzip -9nf ${output}
                       DEPENDS ${output}.in
                       VERBATIM)
    add_custom_target(${target} DEPENDS ${output}.gz)
    add_dependencies(tagwright ${target})
endfunction()
