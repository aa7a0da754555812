#!/bin/bash
# The completions as installed: the build tree staged under a temporary folder (or, given
# --installed, the files where the package put them), then one shell completing a table of command
# lines from those files, each compared with the matches it must give. Usage:
# check_completion.sh bash|zsh BUILD_DIR|--installed BASH_DIR ZSH_DIR, the two folders as the
# installation puts them. Without zsh, its half is skipped (status 77).
set -u
shell=$1 build=$2 bash_dir=$3 zsh_dir=$4
here=$(cd "$(dirname "$0")" && pwd)
if [[ $shell == zsh ]] && ! command -v zsh >/dev/null; then
  echo "zsh is not installed: its completion was not tried"
  exit 77
fi
# The shells run in this folder, which holds files, so that a completion of file names shows.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
touch "$work/feb.txt" "$work/jul.txt" "$work/notes.txt" "$work/today.txt"
stage=
if [[ $build != --installed ]]; then
  stage=$work/stage
  DESTDIR=$stage cmake --install "$build" >/dev/null || exit 1
fi

status=0
for program in monthview halfyear dayfinder; do
  for file in "$stage$bash_dir/$program" "$stage$zsh_dir/_$program"; do
    [[ -f $file ]] || { echo "not installed: ${file#"$stage"}"; status=1; }
  done
done

# Each line typed, then the matches it completes to; a line ending in a blank completes a new
# word. No line offers a file name, though the folder the shells run in holds some.
lines=(
  'monthview 2000 f' 'feb'
  'monthview 2000 F' 'Feb'
  'monthview 2000 JU' 'JUN JUL'
  'monthview --' '--help --version'
  'monthview ' 'jan feb mar apr may jun jul aug sep oct nov dec today now'
  'monthview n' 'nov now'
  'monthview feb ' ''
  'monthview 2 ' ''
  'monthview 2000 feb ' ''
  'halfyear ' 'today now'
  'halfyear 1990 ' ''
  'halfyear -' '--help --version -h -V'
  'dayfinder 1989 ju' 'jun jul'
  'dayfinder t' 'today'
  'dayfinder jul ' ''
  'dayfinder 1989 jul 4 ' ''
)
typed=()
for ((i = 0; i < ${#lines[@]}; i += 2)); do typed+=("${lines[i]}"); done

cd "$work" || exit 1
if [[ $shell == bash ]]; then
  # bash-completion, where it is installed, loads each program's file on first use from the
  # user's folder, here the staged one; without it the file is sourced as a user would.
  got=$(BASH_COMPLETION_USER_DIR=$stage${bash_dir%/completions} bash --norc --noprofile -c '
    if [[ -r /usr/share/bash-completion/bash_completion ]]; then
      source /usr/share/bash-completion/bash_completion
      for program in monthview halfyear dayfinder; do _completion_loader "$program"; done
    else
      for program in monthview halfyear dayfinder; do source "$0/$program"; done
    fi
    for program in monthview halfyear dayfinder; do
      loaded=$(complete -p "$program") || { echo "no completion loaded for $program" >&2; exit 1; }
      # No option that falls back to file names when nothing matches.
      [[ $loaded != *" -o "* ]] || { echo "$program: $loaded" >&2; exit 1; }
    done
    for line in "$@"; do
      read -ra COMP_WORDS <<<"$line"
      [[ $line == *" " ]] && COMP_WORDS+=("")
      COMP_CWORD=$((${#COMP_WORDS[@]} - 1)) COMP_LINE=$line COMP_POINT=${#line}
      COMPREPLY=()
      function=$(complete -p "${COMP_WORDS[0]}" | sed -n "s/.*-F \([^ ]*\).*/\1/p")
      "$function" "${COMP_WORDS[0]}" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
      echo "${COMPREPLY[*]}"
    done' "$stage$bash_dir" "${typed[@]}") || exit 1
else
  got=$(zsh -f "$here/zpty_complete.zsh" "$stage$zsh_dir" "${typed[@]}") || exit 1
fi

mapfile -t results <<<"$got"
for ((i = 0; i < ${#lines[@]}; i += 2)); do
  result=${results[i / 2]-}
  if [[ $result != "${lines[i + 1]}" ]]; then
    echo "$shell: '${lines[i]}' completes to '$result', not '${lines[i + 1]}'"
    status=1
  fi
done
exit "$status"
