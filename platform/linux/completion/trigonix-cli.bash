# SPDX-License-Identifier: GPL-3.0-or-later
# Bash completion for trigonix-cli.
_trigonix_cli()
{
    local cur prev
    cur=${COMP_WORDS[COMP_CWORD]}
    prev=${COMP_WORDS[COMP_CWORD-1]}

    case $prev in
        -o|--output)
            # The suffix chooses the format: offer folders and the four kinds.
            local IFS=$'\n' name
            COMPREPLY=()
            for name in $(compgen -f -- "$cur"); do
                if [[ -d $name ]]; then
                    COMPREPLY+=("$name")
                else
                    case ${name,,} in
                        *.png|*.svg|*.ldr|*.pdf) COMPREPLY+=("$name") ;;
                    esac
                fi
            done
            compopt -o filenames 2>/dev/null
            return
            ;;
        --format)
            COMPREPLY=($(compgen -W 'text csv json' -- "$cur"))
            return
            ;;
        --angle|--brace|--max-length|--max-height|--max-liftarm|--tolerance|--draw|--scale)
            # A number of the user's own.
            COMPREPLY=()
            return
            ;;
    esac

    local options='-h --help --help-all -v --version --angle --any-kind
        --max-length --max-height --half-offsets --multiples --studless
        --tolerance --brace --max-liftarm --format --draw --parts -o --output
        --scale --force --ldraw-mpd'
    COMPREPLY=($(compgen -W "$options" -- "$cur"))
}
complete -F _trigonix_cli trigonix-cli
