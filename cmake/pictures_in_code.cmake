# Lists every picture that the code names as a text such as "icons/gem", so that the content check can prove each is drawn.
# Run as a script: cmake -DSOURCE_DIR=... -DOUTPUT=... -P pictures_in_code.cmake
file(GLOB_RECURSE sources "${SOURCE_DIR}/src/*.cpp" "${SOURCE_DIR}/src/*.h")
set(pattern "\"[a-z0-9_-]+/[a-z0-9_/-]*[a-z0-9_-]\"")
set(names)
foreach(source IN LISTS sources)
    file(STRINGS "${source}" lines REGEX "${pattern}")
    foreach(line IN LISTS lines)
        # Comments may quote a name only to explain one.
        string(REGEX REPLACE "//.*$" "" code "${line}")
        string(REGEX MATCHALL "${pattern}" found "${code}")
        foreach(name IN LISTS found)
            string(REPLACE "\"" "" name "${name}")
            list(APPEND names "${name}")
        endforeach()
    endforeach()
endforeach()
list(REMOVE_DUPLICATES names)
list(SORT names)
list(JOIN names "\n" text)
# Written only when it changes, so that nothing downstream is redone for nothing.
file(CONFIGURE OUTPUT "${OUTPUT}" CONTENT "${text}\n" @ONLY)
