# The rule that a window's logic reads a field's number only through its form
# (forms::FormWindow::ReadNumber), checked in what the compiler made of the
# logic (scripts/check-number-symbols): no library of a logic folder
# references a conversion of a text to a number. The source check
# (scripts/check-form-number-reads) is the quick first line; this one sees
# through aliases, helpers, templates and file names.

# calyx_reads_numbers(<targets...>): libraries of a logic folder that read
# numbers from texts the program does not take from a form (a file, the
# solver's output, a text the program wrote itself): their conversions pass
# the symbol check, and the logic calls their functions only where the
# check's ALLOWED list says, with the reason.
function(calyx_reads_numbers)
  set_target_properties(${ARGN} PROPERTIES CALYX_READS_NUMBERS TRUE)
endfunction()
