// The N2 stations an N row stands for decide between N2a and N2b, so that a
// new N row is one line of its table: shown on a 9th edition with one row
// more, made here as a new N row is made in the edition's table.
#include <gtest/gtest.h>

#include <vector>

#include "staging/catalogue.h"
#include "staging/n_m_category_rules.h"
#include "staging/stage_command.h"
#include "tests/fake_port.h"
#include "tests/published/published_tnm.h"
#include "tests/sjis.h"

namespace qorvex {
namespace {

typedef std::vector<int> Rows;

// The 9th's rows named in the tests: "N2 同側の縦隔（1ステーション）" and
// the row the fixture adds after the last.
const int oneMediastinalStationRow = 8;
const int addedRow = 13;

// An edition made from another with one N row more after its last, listed
// under the category rows given, as the edition's tables list a row.
struct EditionWithNRow {
    NSource nSources[maxNRowCount];
    CategorySource nmCategorySources[maxCategoryRowCount];
    Edition edition;

    EditionWithNRow(const Edition& from, N2Stations stations, const Rows& listedUnder) : edition(from) {
        for (int row = 1; row <= from.nRowCount; row++) nSources[row - 1] = from.nSources[row - 1];
        const int row = from.nRowCount + 1;
        NSource added = {row, "N2 同側の縦隔（追加の所見）", stations};
        nSources[row - 1] = added;
        const int nmCount = from.categoryRowCount - lastTCategoryRow;
        for (int i = 0; i < nmCount; i++) nmCategorySources[i] = from.nmCategorySources[i];
        for (size_t i = 0; i < listedUnder.size(); i++) {
            int* codes = nmCategorySources[listedUnder[i] - lastTCategoryRow - 1].codes;
            int end = 0;
            while (codes[end] != 0) end++;
            codes[end] = nCode(row);
        }
        edition.nSources = nSources;
        edition.nRowCount = row;
        edition.nmCategorySources = nmCategorySources;
    }
};

int n2a() {
    return categoryRowNamed(ninthEdition, "N2a");
}
int n2b() {
    return categoryRowNamed(ninthEdition, "N2b");
}

// A row stands for N2 stations exactly when N2a or N2b lists it: one
// station under both, several under N2b alone; the 8th counts no stations.
TEST(N2StationsTest, ARowAgreesOnlyWhereItsCategoriesListItsStations) {
    struct Case {
        const char* name;
        const Edition* from;
        N2Stations stations;
        Rows listedUnder;
        bool agrees;
    };
    const int eighthN2 = categoryRowNamed(eighthEdition, "N2");
    const int n3 = categoryRowNamed(ninthEdition, "N3");
    const Case cases[] = {
        {"several stations under N2b", &ninthEdition, SeveralN2Stations, {n2b()}, true},
        {"one station under N2a and N2b", &ninthEdition, OneN2Station, {n2a(), n2b()}, true},
        {"no station under N3", &ninthEdition, NoN2Station, {n3}, true},
        {"several stations listed nowhere", &ninthEdition, SeveralN2Stations, {}, false},
        {"several stations under N3", &ninthEdition, SeveralN2Stations, {n3}, false},
        {"several stations under N2a too", &ninthEdition, SeveralN2Stations, {n2a(), n2b()}, false},
        {"one station under N2b alone", &ninthEdition, OneN2Station, {n2b()}, false},
        {"one station under N2a alone", &ninthEdition, OneN2Station, {n2a()}, false},
        {"no station under N2b", &ninthEdition, NoN2Station, {n2b()}, false},
        {"no station under N2a", &ninthEdition, NoN2Station, {n2a()}, false},
        {"the 8th's N2 counts no station", &eighthEdition, NoN2Station, {eighthN2}, true},
        {"stations in the 8th", &eighthEdition, SeveralN2Stations, {eighthN2}, false},
    };
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; i++) {
        SCOPED_TRACE(cases[i].name);
        EditionWithNRow fixture(*cases[i].from, cases[i].stations, cases[i].listedUnder);
        EXPECT_EQ(cases[i].agrees, n2StationsAgree(fixture.edition));
    }
}

// A new 9th edition row of several stations: its line with
// SeveralN2Stations and its name in N2b's list give N2b, ticked alone or
// beside one station, and the published stage of N2b (T1a N2b M0 is IIIA,
// T1a N2a M0 IIB).
TEST(N2StationsTest, ANewRowOfSeveralStationsGivesN2bAndItsStage) {
    EditionWithNRow fixture(ninthEdition, SeveralN2Stations, Rows(1, n2b()));
    ASSERT_TRUE(n2StationsAgree(fixture.edition));
    const Rows tickedSets[] = {Rows(1, addedRow), Rows({oneMediastinalStationRow, addedRow})};
    for (size_t i = 0; i < sizeof tickedSets / sizeof tickedSets[0]; i++) {
        SCOPED_TRACE(i);
        Staging staging;
        FakePort port;
        BuildCatalogue(staging, fixture.edition);
        for (int row = 1; row <= fixture.edition.nRowCount; row++) port.tick(NBox, row, false);
        for (size_t j = 0; j < tickedSets[i].size(); j++) port.tick(NBox, tickedSets[i][j]);
        confirmNDescriptors(staging, port);
        EXPECT_EQ(Rows(1, n2b()), port.tickedRows(CategoryBox));
        EXPECT_TRUE(staging.categoryTable.categoryRows[n2b()].marked);

        port.tick(CategoryBox, categoryRowNamed(ninthEdition, "T1a"));
        port.tick(CategoryBox, categoryRowNamed(ninthEdition, "M0"));
        EXPECT_TRUE(StageCommand(staging, port));
        EXPECT_TEXT_EQ(
            "stage： " + publishedStageLabel(9, "T1a", "N2b", "M0") + " , T1a, N2b, M0 (TNM第9版)\r\n",
            port.clipboard.substr(0, port.clipboard.find('\n') + 1));
    }
}

}  // namespace
}  // namespace qorvex
