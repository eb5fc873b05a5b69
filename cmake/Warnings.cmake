# Warnings for every target of ours, and floating-point code generation that
# keeps each operation rounded on its own: no contraction, no reassociation.
function(quantivo_target_defaults target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -ffp-contract=off)
endfunction()
