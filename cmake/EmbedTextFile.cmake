# tarvo_embed_text_file(<target> <input> <function>)
# Compiles a text file into <target>: a generated source defines
#   std::string_view detail::<function>()
# returning the file's content, so that a program needs no data path at run time. The source is
# regenerated whenever the file changes.
#
# Run as a script (cmake -DINPUT=... -DOUTPUT=... -DFUNCTION=... -P EmbedTextFile.cmake), it writes
# that source.
if(CMAKE_SCRIPT_MODE_FILE)
  file(READ ${INPUT} content)
  string(FIND "${content}" ")embedded\"" clash)
  if(NOT clash EQUAL -1)
    message(FATAL_ERROR "${INPUT} contains the raw-string delimiter )embedded\"")
  endif()
  file(WRITE ${OUTPUT}.tmp
       "// Generated from ${INPUT} by EmbedTextFile.cmake; do not edit.\n"
       "#include <string_view>\n\nnamespace detail {\n\n"
       "std::string_view ${FUNCTION}() {\n"
       "  static constexpr char text[] = R\"embedded(${content})embedded\";\n"
       "  return {text, sizeof(text) - 1};\n}\n\n}  // namespace detail\n")
  file(RENAME ${OUTPUT}.tmp ${OUTPUT})
  return()
endif()

set(TARVO_EMBED_TEXT_SCRIPT ${CMAKE_CURRENT_LIST_FILE})

function(tarvo_embed_text_file target input function)
  set(output ${CMAKE_CURRENT_BINARY_DIR}/embedded/${function}.cc)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DINPUT=${input} -DOUTPUT=${output} -DFUNCTION=${function} -P
            ${TARVO_EMBED_TEXT_SCRIPT}
    DEPENDS ${input} ${TARVO_EMBED_TEXT_SCRIPT}
    COMMENT "Embedding ${input}"
    VERBATIM)
  target_sources(${target} PRIVATE ${output})
endfunction()
