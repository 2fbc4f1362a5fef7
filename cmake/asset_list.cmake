# Lists every file of the asset folder FOLDER with its size, one "size path" to a line, in contents.txt. The game checks
# the list when it starts, so that a file lost or cut short after installing is named before any save is opened.
file(GLOB_RECURSE files RELATIVE "${FOLDER}" "${FOLDER}/*")
list(REMOVE_ITEM files contents.txt)
list(SORT files)
set(lines "")
foreach(file IN LISTS files)
    file(SIZE "${FOLDER}/${file}" size)
    string(APPEND lines "${size} ${file}\n")
endforeach()
file(WRITE "${FOLDER}/contents.txt.new" "${lines}")
file(COPY_FILE "${FOLDER}/contents.txt.new" "${FOLDER}/contents.txt" ONLY_IF_DIFFERENT)
file(REMOVE "${FOLDER}/contents.txt.new")
