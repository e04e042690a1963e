# The asset tool refuses a text id given twice across the files of one table.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_test(NAME asset_tool_refuses_duplicate_text_id
         COMMAND bash -c "set -u; d=\"$2\"; rm -rf \"$d\" && mkdir -p \"$d/text/fat\" && cp \"$1/content/keys.json\" \"$d/\" &&
printf 'id\\t0\\n3\\tOK\\n' > \"$d/text/fat.tsv\" && printf 'id\\t0\\n3\\tOther\\n' > \"$d/text/fat/x.tsv\" &&
! \"$0\" \"$1/tools/assets.py\" --content \"$d\" --assets-out \"$d/out\" --cpp-out \"$d/cpp\" 2>\"$d/err\" &&
grep -q 'text id 3 of fat also in' \"$d/err\" && test ! -e \"$d/out/catalog/fat.csv\""
                 ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/text-dup-check)
