/*
 * Supplies the Informix keyword list to QScintilla's SQL lexer in place of its keyword set 1 and
 * leaves every other set to the base class. The words in this list are then coloured as the base
 * lexer colours that set.
 */
#include "ui/editor/sqllexer.h"

namespace ui {

namespace {

// Lower case, as the lexer compares them.
constexpr char serverKeywords[] =
    "absolute access add after aggregate all alter and ansi any append as asc attach audit "
    "before begin between bigint bigserial blob boolean both buffered by byte call cascade "
    "case cast char character check close clob cluster collation column commit committed "
    "connect constraint continue count create cross current cursor database date datetime "
    "day dba dbinfo dec decimal declare default define delete desc describe detach dirty "
    "disable distinct distributions document double drop each else elif enable end "
    "escape except exclusive execute exists exit explain extend extent external false fetch "
    "first float for foreach foreign fraction from full function global grant group having "
    "hold hour if in index inner insert int int8 integer interval into is isolation join "
    "key last lateral left level like limit list lock log long lvarchar matches max "
    "median memory merge min minute mod mode money month multiset name nchar next no "
    "not null numeric nvarchar of off on only open option or order outer output page "
    "percaltl_cost primary prior privileges procedure public raise range read real "
    "references rename repeatable replace resource restrict return returning returns "
    "revoke right role rollback row rowid rows savepoint schema second select sequence "
    "serial serial8 set share skip smallfloat smallint some sql stability start statistics "
    "step substr substring sum synonym sysdate system table temp text then to today "
    "trace trigger trim true truncate type union unique unlock update upper user using "
    "values varchar view violations wait when where while with without work year";

} // namespace

// Adds nothing to QsciLexerSQL beyond the keyword override; the parent owns the lexer, as with any
// QObject.
SqlLexer::SqlLexer(QObject *parent) : QsciLexerSQL(parent) {}

const char *SqlLexer::keywords(int set) const
{
    // The list is one space-separated string; sets other than 1 keep the base lexer's words
    // unchanged.
    if (set == 1)
        return serverKeywords;
    return QsciLexerSQL::keywords(set);
}

} // namespace ui
