# desktop_entry_exec(<out> <program>): the Exec value of a desktop entry that starts program
# without arguments, as the desktop entry rules write it: every "%" doubled, the path in
# double quotes with ", `, $ and \ escaped when it holds more than plain characters, then
# escaped as a key file value. GLib looks for the program of an Exec line before it turns
# "%%" back into "%", and passes over an entry whose program it cannot find, so a path
# holding "%" is handed to sh as its $0.
function(desktop_entry_exec out program)
    exec_argument(quoted_program "${program}")
    if(program MATCHES "%")
        exec_argument(script "exec \"$0\"")
        set(line "sh -c ${script} ${quoted_program}")
    else()
        set(line "${quoted_program}")
    endif()
    string(REPLACE "\\" "\\\\" line "${line}")
    string(REPLACE "\n" "\\n" line "${line}")
    string(REPLACE "\t" "\\t" line "${line}")
    string(REPLACE "\r" "\\r" line "${line}")
    set(${out} "${line}" PARENT_SCOPE)
endfunction()

# One argument of an Exec line.
function(exec_argument out argument)
    string(REPLACE "%" "%%" text "${argument}")
    if(argument MATCHES "^[-A-Za-z0-9_./+,@=:%]+$")
        set(${out} "${text}" PARENT_SCOPE)
        return()
    endif()
    string(REPLACE "\\" "\\\\" text "${text}")
    string(REPLACE "\"" "\\\"" text "${text}")
    string(REPLACE "`" "\\`" text "${text}")
    string(REPLACE "$" "\\$" text "${text}")
    set(${out} "\"${text}\"" PARENT_SCOPE)
endfunction()
