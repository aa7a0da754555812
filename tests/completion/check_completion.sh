#!/bin/bash
# The completions as installed: the build tree staged under a temporary folder (or, given
# --installed, the files where the package put them), then one shell completing a table of command
# lines from those files, each compared with the matches it must give. Usage:
# check_completion.sh bash|zsh|fish BUILD_DIR|--installed BASH_DIR ZSH_DIR [FISH_DIR], the folders
# as the installation puts them. Without zsh or fish, that shell's half is skipped (status 77).
set -u
shell=$1 build=$2 bash_dir=$3 zsh_dir=$4 fish_dir=${5-}
here=$(cd "$(dirname "$0")" && pwd)
if [[ $shell != bash ]] && ! command -v "$shell" >/dev/null; then
  echo "$shell is not installed: its completion was not tried"
  exit 77
fi
if [[ $shell == fish && -z $fish_dir ]]; then
  echo "usage: check_completion.sh fish BUILD_DIR|--installed BASH_DIR ZSH_DIR FISH_DIR" >&2
  exit 2
fi
# The shells run in a folder that holds files, so that a completion of file names shows.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/files"
touch "$work/files/feb.txt" "$work/files/jul.txt" "$work/files/notes.txt" "$work/files/today.txt"
stage=
if [[ $build != --installed ]]; then
  stage=$work/stage
  DESTDIR=$stage cmake --install "$build" >/dev/null || exit 1
  # fish loads a command's completion only for a command it finds.
  PATH=$(find "$stage" -type d -name bin | head -n 1):$PATH
fi

# One file for the three programs in each shell: bash-completion and fish load a completion by
# the program's name, so there the other two names are links to monthview's file.
status=0
case $shell in
  bash) files=("$bash_dir/monthview" "$bash_dir/halfyear" "$bash_dir/dayfinder") ;;
  zsh) files=("$zsh_dir/_almanac") ;;
  fish) files=("$fish_dir/monthview.fish" "$fish_dir/halfyear.fish" "$fish_dir/dayfinder.fish") ;;
esac
for file in "${files[@]}"; do
  [[ -f $stage$file ]] || { echo "not installed: $file"; status=1; }
  if [[ $file != */monthview* && $file != */_almanac && $(readlink "$stage$file") != monthview* ]]
  then
    echo "not a link to monthview's completion: $file"
    status=1
  fi
done

# Each line typed, then the matches it completes to, in any order; a line ending in a blank
# completes a new word. No operand is completed as a file name, though the folder the shells run
# in holds some; a redirection is.
lines=(
  'monthview 2000 f' 'feb'
  'monthview 2000 F' 'Feb'
  'monthview 2000 JU' 'JUN JUL'
  'monthview ' 'jan feb mar apr may jun jul aug sep oct nov dec today now tomorrow yesterday'
  'monthview n' 'nov now'
  'monthview t' 'today tomorrow'
  'monthview feb ' ''
  'monthview 2 ' ''
  'monthview 2000-02 ' ''
  'monthview now ' ''
  'monthview 2000 feb j' ''
  'monthview -3 2000 j' 'jan jun jul'
  'monthview --h' '--help'
  'monthview --color=' 'auto always never'
  'monthview --color=a' 'auto always'
  'monthview --color=never 1999 d' 'dec'
  'monthview -- 2000 m' 'mar may'
  'monthview --help ' ''
  'monthview -h j' ''
  'monthview --version -' ''
  'monthview > ' 'feb.txt jul.txt notes.txt today.txt'
  'monthview 2000 feb > ' 'feb.txt jul.txt notes.txt today.txt'
  'monthview 2000 feb >f' 'feb.txt'
  'monthview "fe' 'feb'
  'monthview "feb" ' ''
  'halfyear ' 'today now tomorrow yesterday'
  'halfyear 1990 t' ''
  'halfyear --v' '--version'
  'halfyear --color=n' 'never'
  'halfyear -V ' ''
  'halfyear < ' 'feb.txt jul.txt notes.txt today.txt'
  'dayfinder 1989 ju' 'jun jul'
  'dayfinder 3 j' 'jan jun jul'
  'dayfinder y' 'yesterday'
  'dayfinder jul ' ''
  'dayfinder 1989 jul 4 j' ''
  'dayfinder --c' ''
  'dayfinder --help 1989 ' ''
)
# zsh also presses Tab twice on one line, as a user does: the quoted month, once completed, is
# the whole word, and the second Tab offers nothing.
if [[ $shell == zsh ]]; then
  lines+=('monthview "fe'$'\t' 'feb | ')
fi
typed=()
for ((i = 0; i < ${#lines[@]}; i += 2)); do typed+=("${lines[i]}"); done

cd "$work/files" || exit 1
case $shell in
  bash)
    # bash-completion loads each program's file on first use from the user's folder, here the
    # staged one. Each line is split into words as bash splits it for completion, at blanks and
    # at = and the redirection signs.
    got=$(BASH_COMPLETION_USER_DIR=$stage${bash_dir%/completions} bash --norc --noprofile -c '
      source /usr/share/bash-completion/bash_completion || exit 1
      for program in monthview halfyear dayfinder; do
        _completion_loader "$program"
        loaded=$(complete -p "$program") || { echo "no completion loaded for $program" >&2; exit 1; }
        # No option that falls back to file names when nothing matches.
        [[ $loaded != *" -o "* ]] || { echo "$program: $loaded" >&2; exit 1; }
      done
      for line in "$@"; do
        read -ra blank_words <<<"$line"
        COMP_WORDS=()
        for word in "${blank_words[@]}"; do
          while [[ $word =~ ^([^=<>]*)([=<>]+)(.*)$ ]]; do
            [[ -n ${BASH_REMATCH[1]} ]] && COMP_WORDS+=("${BASH_REMATCH[1]}")
            COMP_WORDS+=("${BASH_REMATCH[2]}")
            word=${BASH_REMATCH[3]}
          done
          [[ -n $word ]] && COMP_WORDS+=("$word")
        done
        [[ $line == *[\ =\<\>] ]] && COMP_WORDS+=("")
        COMP_CWORD=$((${#COMP_WORDS[@]} - 1)) COMP_LINE=$line COMP_POINT=${#line}
        COMPREPLY=()
        function=$(complete -p "${COMP_WORDS[0]}" | sed -n "s/.*-F \([^ ]*\).*/\1/p")
        "$function" "${COMP_WORDS[0]}" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
        echo "${COMPREPLY[*]}"
      done' - "${typed[@]}") || exit 1
    ;;
  zsh)
    got=$(zsh -f "$here/zpty_complete.zsh" "$stage$zsh_dir" "${typed[@]}") || exit 1
    ;;
  fish)
    # complete -C gives what Tab offers, a match and its description a line; a match of a word
    # that holds = comes whole, as --color=auto.
    got=$(fish --no-config -c '
      set -g fish_complete_path $argv[1]
      for line in $argv[2..]
        set -l matches (complete -C $line | string replace -r "\t.*" "")
        set -l word (string split " " -- $line)[-1]
        string match -q "*=*" -- $word; and set matches (string replace -r -- "^.*=" "" $matches)
        echo (string join " " -- $matches)
      end' "$stage$fish_dir" "${typed[@]}") || exit 1
    ;;
esac

# The matches as a set: the shells sort them each in their own way.
sorted() { tr ' ' '\n' <<<"$1" | grep -v '^$' | sort | tr '\n' ' '; }
mapfile -t results <<<"$got"
for ((i = 0; i < ${#lines[@]}; i += 2)); do
  result=${results[i / 2]-}
  expected=${lines[i + 1]}
  if [[ $expected == *' | '* ]]; then
    [[ $result == "$expected" ]] && continue
  elif [[ $(sorted "$result") == "$(sorted "$expected")" ]]; then
    continue
  fi
  echo "$shell: '${lines[i]}' completes to '$result', not '$expected'"
  status=1
done
exit "$status"
