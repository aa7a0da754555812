# Completion of monthview, halfyear and dayfinder in fish: the options with their descriptions,
# the words --color= takes, month names where a month may stand, and today, now, tomorrow and
# yesterday. A year, a day and a date are typed, so an operand is never completed as a file name;
# a redirection is, as for any command. Installed once, as monthview.fish, with halfyear.fish and
# dayfinder.fish as links to it: fish loads a program's completion by the program's name, and
# whichever name loads first registers all three.
functions -q __almanac_operands; and return

# The operands before the one completed, as the program receives them (fish drops the quotes),
# one a line; nothing, and a false status, once the help or the version has been asked for.
function __almanac_operands
    set -l options 1
    for word in (commandline -opc)[2..]
        if test $options = 1; and test "$word" = --
            set options 0
        else if test $options = 1; and string match -q -- '-?*' $word
            contains -- $word -h --help -V --version; and return 1
        else
            printf '%s\n' $word
        end
    end
    return 0
end

# Whether no help or version has been asked for: only then does anything follow.
function __almanac_open
    __almanac_operands >/dev/null
end

# A word with its first letter upper case.
function __almanac_capitalised
    echo (string upper (string sub -l 1 -- $argv[1]))(string sub -s 2 -- $argv[1])
end

# The month names, in the spelling the word begun takes: Feb after F, FEB after FE, else feb.
function __almanac_months
    set -l names jan feb mar apr may jun jul aug sep oct nov dec
    set -l full January February March April May June July August September October November \
        December
    set -l current (commandline -ct | string replace -ra '["\'\\\\]' '')
    if string match -qr '^[A-Z][A-Z]' -- $current
        set names (string upper $names)
    else if string match -qr '^[A-Z]' -- $current
        set names (for name in $names; __almanac_capitalised $name; end)
    end
    for i in (seq 12)
        printf '%s\t%s\n' $names[$i] $full[$i]
    end
end

# Whether a word is a month as the programs take it: the first three letters of a name in one of
# its three spellings, or a number from 1 to 12.
function __almanac_is_month
    string match -qr '^(0?[1-9]|1[0-2])$' -- $argv[1]; and return 0
    set -l start (string sub -l 3 -- $argv[1])
    for name in jan feb mar apr may jun jul aug sep oct nov dec
        contains -- $start $name (string upper $name) (__almanac_capitalised $name); and return 0
    end
    return 1
end

# The words that may stand as the next operand of the program named.
function __almanac_complete_operand
    set -l program $argv[1]
    set -l operands (__almanac_operands); or return
    set -l day_words 'today\tthe local date' 'now\tthe local date' \
        'tomorrow\tthe day after the local date' 'yesterday\tthe day before the local date'
    switch $program:(count $operands)
        case monthview:0 dayfinder:0
            __almanac_months
            printf '%b\n' $day_words
        case halfyear:0
            printf '%b\n' $day_words
        case monthview:1
            # After a year, its month; after a month, the year, which is typed. A date, or a date
            # word, is the whole answer.
            if string match -qr '^[0-9][^-]*$' -- $operands[1]; and not __almanac_is_month $operands[1]
                __almanac_months
            end
        case dayfinder:1
            # YEAR MONTH DAY, or DAY MONTHNAME YEAR: after a number, the month; after a month name,
            # the day, which is typed.
            string match -qr '^[0-9]+$' -- $operands[1]; and __almanac_months
    end
end

for program in monthview halfyear dayfinder
    complete -c $program -f
    complete -c $program -n __almanac_open -s h -l help -d 'Show the help and exit'
    complete -c $program -n __almanac_open -s V -l version -d 'Show the version and exit'
    complete -c $program -n __almanac_open -a "(__almanac_complete_operand $program)"
end
complete -c monthview -n __almanac_open -s 3 -d 'Show the month before and the month after too'
for program in monthview halfyear
    complete -c $program -n __almanac_open -l color -a 'auto always never' \
        -d 'Mark today in reverse video'
end
