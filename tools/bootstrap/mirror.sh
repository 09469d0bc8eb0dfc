# The Debian mirror this machine already uses, read from its apt
# configuration (deb822 .sources files first, then sources.list). Sourced by
# the bootstrap and by the package test; both only read it.
debian_mirror() {
  local uri=""
  if compgen -G "/etc/apt/sources.list.d/*.sources" >/dev/null; then
    uri="$(awk '
      BEGIN { RS=""; FS="\n" }
      {
        u=""; s=""; en=1
        for (i=1;i<=NF;i++) {
          if ($i ~ /^URIs:/)    { u=$i; sub(/^URIs:[ \t]*/,"",u); split(u,a,/[ \t]+/); u=a[1] }
          if ($i ~ /^Suites:/)  { s=$i }
          if ($i ~ /^Enabled:[ \t]*no/) { en=0 }
        }
        if (en && u!="" && s ~ /(bookworm|trixie|sid|stable|testing|unstable)([ \t]|$)/ && s !~ /security/) { print u; exit }
      }' /etc/apt/sources.list.d/*.sources 2>/dev/null || true)"
  fi
  if [ -z "$uri" ] && [ -f /etc/apt/sources.list ]; then
    uri="$(awk '$1=="deb" && $0 !~ /security/ {
        for (i=2;i<=NF;i++) if ($i !~ /^\[/ && $i !~ /\]$/) { print $i; exit } }' /etc/apt/sources.list)"
  fi
  echo "$uri"
}
