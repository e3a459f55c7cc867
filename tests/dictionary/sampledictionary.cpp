/*
 * Provides a small data dictionary for tests. The constructor writes the fixed XML from text() as
 * UTF-8 to OrviaDirDB.xml in a temporary folder, then loads it into an xml::Document through
 * dictionary::loadDataDictionary. isLoaded records whether both steps succeeded, so tests should
 * check it before reading document(). The XML deliberately holds edge cases: a non-numeric
 * Deprecated flag, names with apostrophes and both kinds of quote, view columns that point at a
 * bare table or a missing column, a view over a missing table, and custom types with an unknown
 * restriction kind, an empty enumeration or a missing Min.
 */
#include "sampledictionary.h"

#include "dictionary/dictionaryloader.h"

#include <QFile>

QString SampleDictionary::text()
{
    // A raw string literal keeps the quotes in the XML unescaped. The text ends with a newline
    // after the closing root tag.
    return QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8"?>
<OrviaDataDictionary>
  <Tables>
    <Table Name="tbl_User" Description="People who log in" Deprecated="0" Private="0">
      <Notes>One row per user.</Notes>
      <Columns>
        <Column Name="ObjectId" DataType="char" Length="36" Description="Unique key">
          <Notes>Set when the user is made.</Notes>
        </Column>
        <Column Name="Alias" DataType="varchar" Length="64" Description="Login name"
                Default="none" CustomType="AliasText" Deprecated="1">
          <Notes>Unique.</Notes>
          <Restrictions><Range Min="1" Max="64"/></Restrictions>
        </Column>
        <Column Name="Language" DataType="integer" Length="4" Description="The type: of language"
                CustomType="LanguageCode">
          <Notes/>
        </Column>
        <Column Name="Pin" DataType="varchar" Length="20" CustomType="PinDigits" Obsolete="1"
                Private="1"/>
        <Column Name="Nick" DataType="varchar" Length="10" Description="Short" CustomType="BareType">
          <Notes>N</Notes>
        </Column>
        <Column Name="Level" DataType="smallint" Length="2" Description="Lvl" CustomType="Bounded">
          <Notes>X</Notes>
          <Restrictions><Range Max="9"/></Restrictions>
        </Column>
      </Columns>
      <Links>
        <Link ObjectId="LocationObjectId"><LinkData Table="tbl_Location"/></Link>
      </Links>
    </Table>
    <Table Name="tbl_Old" Description="Retired" Deprecated="1" Obsolete="1" Private="1">
      <Notes>Gone.</Notes>
    </Table>
    <Table Name="tbl_Plain" Deprecated="yes"/>
    <Table Name="O'Brien" Description="An apostrophe in the name"/>
    <Table Name='Say "Hi" O&apos;K' Description="Both kinds of quote"/>
  </Tables>
  <Views>
    <View Name="vw_User" Description="Users as shown" RefTable="tbl_User" Deprecated="1">
      <Notes>Joins the user tables.</Notes>
      <Columns>
        <Column Name="Alias" TableColumnRef="tbl_User.Alias"/>
        <Column Name="Broken" TableColumnRef="tbl_User"/>
        <Column Name="Gone" TableColumnRef="tbl_User.NoSuch"/>
        <Column Name="Extra" DataType="integer" Length="4" Description="Own column">
          <Notes>Own.</Notes>
        </Column>
      </Columns>
    </View>
    <View Name="vw_Lonely" Description="No table behind" RefTable="tbl_Missing"/>
  </Views>
  <CustomTypes>
    <CustomType Name="AliasText" Description="Letters and digits">
      <Restrictions>
        <Restriction Type="Regex" Description="No spaces" Expression="^[a-z0-9]+$"/>
      </Restrictions>
    </CustomType>
    <CustomType Name="LanguageCode" Description="A language">
      <Restrictions><Restriction Type="Enumeration"><Values>
        <Value Value="1033" Name="English" Description="US English"/>
        <Value Value="1031" Name="German" Description="Germany"/>
        <Value Value="1036" Name="French" Description="France"/>
      </Values></Restriction></Restrictions>
    </CustomType>
    <CustomType Name="PinDigits" Description="Digits">
      <Restrictions><Restriction Type="Length" Min="4" Max="20"/></Restrictions>
    </CustomType>
    <CustomType Name="Bounded" Description="Small number">
      <Restrictions><Restriction Type="INTEGER" Min="0" Max="9"/></Restrictions>
    </CustomType>
    <CustomType Name="BareType" Description="Only a description"/>
    <CustomType Name="OddType" Description="Unknown kind">
      <Restrictions><Restriction Type="Range"/></Restrictions>
    </CustomType>
    <CustomType Name="EmptyList" Description="No values">
      <Restrictions><Restriction Type="Enumeration"><Values/></Restriction></Restrictions>
    </CustomType>
    <CustomType Name="HalfLength" Description="Min missing">
      <Restrictions><Restriction Type="Length" Max="5"/></Restrictions>
    </CustomType>
  </CustomTypes>
  <StoredProcs>
    <StoredProc Name="csp_UserCreate" Description="Makes a user">
      <Params><Param Name="@AuditAlias" Description="Who did it"/></Params>
      <ExceptionList><Exception Name="E1" Description="Duplicate"/></ExceptionList>
    </StoredProc>
  </StoredProcs>
</OrviaDataDictionary>
)");
}

SampleDictionary::SampleDictionary()
{
    // folder_ is declared before document_ and so is created first, which means the temporary
    // folder already exists here.
    const QString path = folder_.filePath(QStringLiteral("OrviaDirDB.xml"));
    QFile file(path);
    // If the file cannot be opened or written, the constructor returns early and loaded_ stays
    // false. Callers see this through isLoaded().
    if (!file.open(QIODevice::WriteOnly) || file.write(text().toUtf8()) < 0)
        return;
    // Closing flushes the buffered bytes, so the loader reads the whole file from disk.
    file.close();
    // Only LoadResult::Loaded counts as success; any other result leaves loaded_ false.
    loaded_ = dictionary::loadDataDictionary(document_, path, folder_.path())
        == dictionary::LoadResult::Loaded;
}
