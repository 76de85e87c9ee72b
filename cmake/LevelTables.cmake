# Reading the two level tables the build generates code from: levels/families.txt (one family a
# line: family kit solver test scaffold thumb model, "-" for none) and levels/manifest.txt (one
# level a line: number family name folder). Their full readers, with errors for malformed lines,
# are tools/harness/FamilyTable.h and Manifest.h; the lint runs them over the same files.

# The family lines of `file`, as a list.
function(trickset_family_lines file out)
  file(STRINGS ${file} lines REGEX "^[a-z]")
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()

# One family line's fields as <prefix>_family, _kit, _solver, _test, _scaffold, _thumb, _model.
function(trickset_family_fields line prefix)
  string(REGEX REPLACE "[ \t]+" ";" fields "${line}")
  set(i 0)
  foreach(field family kit solver test scaffold thumb model)
    list(GET fields ${i} value)
    set(${prefix}_${field} "${value}" PARENT_SCOPE)
    math(EXPR i "${i} + 1")
  endforeach()
endfunction()

# The level lines of the manifest `file`, as a list.
function(trickset_manifest_lines file out)
  file(STRINGS ${file} lines REGEX "^[ \t]*[0-9]+[ \t]")
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()

# One manifest line's fields as <prefix>_number, _family, _name, _folder.
function(trickset_manifest_fields line prefix)
  string(REGEX REPLACE "^[ \t]*([0-9]+)[ \t]+([^ \t]+)[ \t]+([^ \t]+)[ \t]+([^ \t#]+).*$" "\\1;\\2;\\3;\\4" fields
         "${line}")
  set(i 0)
  foreach(field number family name folder)
    list(GET fields ${i} value)
    set(${prefix}_${field} "${value}" PARENT_SCOPE)
    math(EXPR i "${i} + 1")
  endforeach()
endfunction()

# The line of level `name` among the manifest `lines` and its fields as trickset_manifest_fields
# gives them: <prefix>_line, empty (and the fields unset) when the manifest has no such level.
function(trickset_manifest_level lines name prefix)
  set(${prefix}_line "" PARENT_SCOPE)
  foreach(line IN LISTS lines)
    trickset_manifest_fields("${line}" entry)
    if(entry_name STREQUAL name)
      set(${prefix}_line "${line}" PARENT_SCOPE)
      foreach(field number family name folder)
        set(${prefix}_${field} "${entry_${field}}" PARENT_SCOPE)
      endforeach()
      return()
    endif()
  endforeach()
endfunction()
