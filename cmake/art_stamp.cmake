# Writes art/cache/stamp.h, which holds one hash of all the FILES.
foreach(file IN LISTS FILES)
  file(SHA1 ${file} hash)
  string(SHA1 stamp "${stamp}${hash}")
endforeach()
file(WRITE art/cache/stamp.h "inline constexpr char kArtStamp[] = \"${stamp}\";\n")
