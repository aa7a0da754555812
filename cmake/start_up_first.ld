/* What every run reaches that lld places after .text: the C library's start and exit hooks, and
   the stubs every call to a string function tuned for the processor goes through. Before .text,
   beside the functions cmake/start_up/ places first, they share those pages rather than make the
   last pages of the code resident as well. Only added to lld's own layout (INSERT). */
SECTIONS {
  .init : { KEEP(*(SORT_NONE(.init))) }
  .fini : { KEEP(*(SORT_NONE(.fini))) }
  .iplt : { *(.iplt) }
} INSERT BEFORE .text;
