# Makes the web form of content files: data_file.sh SOURCE_DIR OUT_DIR FILE...
# Pictures are recompressed without loss; sounds become Ogg Vorbis, about a
# sixth of the size, which SDL_mixer decodes when the game loads them.
set -euo pipefail
src="$1" out="$2"
shift 2
for f in "$@"; do
  case "$f" in
    *.png) optipng -quiet -o2 -strip all -clobber -out "$out/$f" "$src/$f" ;;
    *.wav) oggenc --quiet -q "${TORVEL_WEB_OGG_QUALITY:-1}" -o "$out/${f%.wav}.ogg" "$src/$f" ;;
    *) cp "$src/$f" "$out/$f" ;;
  esac
done
