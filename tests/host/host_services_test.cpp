// The host operations through a fake resolver: lookups kept after success and asked
// again after a null answer, host strings written and read by the layout, showError.
#include "host/host_services.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// A fake host. Each operation can be withheld; calls are recorded.
struct FakeHost {
  // These switches are read at lookup time only, so changing one in the middle of a test has no
  // effect on an entry point that the host layer already keeps.
  bool supplyVersion = true, supplyRegister = true, supplyBuild = true, supplyMessageBox = true;
  // Unlike a withheld build operation, the lookup succeeds here and the call itself returns null.
  bool buildGivesNull = false;
  std::vector<std::string> lookups;
  std::vector<std::int32_t> versions;
  std::vector<const HostMethodRecord*> records;
  std::vector<std::int32_t> buildLengths;
  // Handles are stored as passed, so a test can compare them by address with the elements of
  // strings.
  std::vector<HostString> shown;
  // The strings built: record and buffer (host byte, characters, then filler '#').
  std::vector<HostStringRecord> strings = std::vector<HostStringRecord>(8);
  // fakeBuild uses one slot per call and does not check the index, so a test may ask for at most
  // eight strings. Neither outer vector is resized, which keeps the handles given out valid.
  std::vector<std::vector<char>> buffers = std::vector<std::vector<char>>(8);
};

// The fakes are plain functions without a context argument, so they reach the current test's host
// through this pointer.
FakeHost* fake = nullptr;

void TESSAN_HOST_CALL fakeVersion(std::int32_t version) { fake->versions.push_back(version); }
void TESSAN_HOST_CALL fakeRegister(const HostMethodRecord* record) { fake->records.push_back(record); }
// The contents must be null: the caller asks for a length and writes the characters itself. The
// length is recorded before the null answer, so a failed build still counts and uses up a slot.
HostString TESSAN_HOST_CALL fakeBuild(const char* contents, std::int32_t length) {
  EXPECT_EQ(contents, nullptr);
  std::size_t k = fake->buildLengths.size();
  fake->buildLengths.push_back(length);
  if (fake->buildGivesNull) return nullptr;
  // For length 14 this gives 22 bytes: the host byte at 0, the text at 1 to 14 and seven filler
  // bytes that reveal a write past the end.
  fake->buffers[k].assign(static_cast<std::size_t>(length) + 8, '#');
  fake->strings[k].buffer = fake->buffers[k].data();
  return &fake->strings[k];
}
void TESSAN_HOST_CALL fakeMessageBox(HostString text) { fake->shown.push_back(text); }

HostProc TESSAN_HOST_CALL fakeResolver(const char* name) {
  // Recorded before the name is judged, so refused lookups are counted too.
  fake->lookups.push_back(name);
  std::string n = name;
  if (n == "RegisterPluginVersion" && fake->supplyVersion) return reinterpret_cast<HostProc>(&fakeVersion);
  if (n == "PluginRegisterMethod" && fake->supplyRegister) return reinterpret_cast<HostProc>(&fakeRegister);
  if (n == "REALBuildString" && fake->supplyBuild) return reinterpret_cast<HostProc>(&fakeBuild);
  if (n == "RuntimeMsgBox" && fake->supplyMessageBox) return reinterpret_cast<HostProc>(&fakeMessageBox);
  return nullptr;
}

class HostServices : public ::testing::Test {
 protected:
  void SetUp() override {
    fake = &host;
    // Setting the resolver also drops entry points kept from an earlier test, so the lookup counts
    // start afresh.
    hostSetResolver(&fakeResolver);
  }
  void TearDown() override {
    hostSetResolver(nullptr);
    fake = nullptr;
  }
  int lookupsOf(const char* name) const {
    int count = 0;
    for (const std::string& lookup : host.lookups) count += lookup == name;
    return count;
  }
  FakeHost host;
};

const HostMethodRecord someRecords[2] = {{nullptr, nullptr, "A", 4}, {nullptr, nullptr, "B", 4}};

TEST_F(HostServices, LookupIsKeptAfterSuccess) {
  hostRegisterMethod(&someRecords[0]);
  hostRegisterMethod(&someRecords[1]);
  hostRegisterMethod(&someRecords[0]);
  EXPECT_EQ(lookupsOf("PluginRegisterMethod"), 1);
  ASSERT_EQ(host.records.size(), 3u);
  EXPECT_EQ(host.records[1], &someRecords[1]);
}

TEST_F(HostServices, MissingOperationIsAskedAgainOnNextUse) {
  host.supplyRegister = false;
  hostRegisterMethod(&someRecords[0]);
  hostRegisterMethod(&someRecords[1]);
  EXPECT_EQ(lookupsOf("PluginRegisterMethod"), 2);
  EXPECT_TRUE(host.records.empty());
  host.supplyRegister = true;
  hostRegisterMethod(&someRecords[1]);
  hostRegisterMethod(&someRecords[0]);
  // Two refused lookups plus one that succeeds; the fourth registration uses the kept entry point.
  EXPECT_EQ(lookupsOf("PluginRegisterMethod"), 3);
  ASSERT_EQ(host.records.size(), 2u);
  EXPECT_EQ(host.records[0], &someRecords[1]);
}

TEST_F(HostServices, VersionRegisteredWhenSuppliedAndSkippedOtherwise) {
  hostRegisterPluginVersion(9);
  EXPECT_EQ(host.versions, std::vector<std::int32_t>{9});
  // Withholding works here even after a success, because the version operation is looked up on
  // every call: two calls give two lookups.
  host.supplyVersion = false;
  hostRegisterPluginVersion(9);
  EXPECT_EQ(host.versions.size(), 1u);
  EXPECT_EQ(lookupsOf("RegisterPluginVersion"), 2);
}

TEST_F(HostServices, ShowErrorPassesExactlyTheTextsBytes) {
  showError("bad precision!");
  ASSERT_EQ(host.buildLengths, std::vector<std::int32_t>{14});
  ASSERT_EQ(host.shown.size(), 1u);
  EXPECT_EQ(host.shown[0], &host.strings[0]);
  const std::vector<char>& buffer = host.buffers[0];
  EXPECT_EQ(buffer[0], '#');  // the host's byte is left alone
  EXPECT_EQ(std::string(buffer.data() + 1, 14), "bad precision!");
  EXPECT_EQ(buffer[15], '#');  // no terminating zero written
  showError("x");
  EXPECT_EQ(lookupsOf("REALBuildString"), 1);
  EXPECT_EQ(lookupsOf("RuntimeMsgBox"), 1);
}

TEST_F(HostServices, ShowErrorWithoutMessageBoxIsSilent) {
  host.supplyMessageBox = false;
  showError("bad entry number!");
  showError("bad entry number!");
  EXPECT_TRUE(host.shown.empty());
  EXPECT_EQ(lookupsOf("RuntimeMsgBox"), 2);
}

TEST_F(HostServices, NullStringIsNeitherWrittenNorShown) {
  host.buildGivesNull = true;
  showError("bad precision!");
  EXPECT_EQ(host.buildLengths.size(), 1u);
  EXPECT_TRUE(host.shown.empty());
  EXPECT_EQ(hostBuildString("0", 1), nullptr);
  host.buildGivesNull = false;
  // The switch alone would not be noticed, since fakeBuild is already kept from the calls above;
  // the resolver has to be set again.
  host.supplyBuild = false;
  hostSetResolver(&fakeResolver);  // forget the kept entry points
  EXPECT_EQ(hostBuildString("0", 1), nullptr);
  showError("bad precision!");
  EXPECT_TRUE(host.shown.empty());
}

TEST_F(HostServices, BuildStringWritesItsCharactersOnly) {
  HostString text = hostBuildString("12.5", 4);
  ASSERT_EQ(text, &host.strings[0]);
  EXPECT_EQ(std::string(host.buffers[0].data(), 6), "#12.5#");
  HostString empty = hostBuildString("", 0);
  ASSERT_EQ(empty, &host.strings[1]);
  EXPECT_EQ(host.buffers[1][1], '#');
}

// Runs without the fixture, so fake is null and a call that reached one of the fakes would
// dereference it.
TEST(HostServicesNoResolver, NothingIsSuppliedBeforeTheResolver) {
  hostSetResolver(nullptr);
  hostRegisterPluginVersion(9);
  hostRegisterMethod(&someRecords[0]);
  showError("bad precision!");
  EXPECT_EQ(hostBuildString("0", 1), nullptr);
}

// A host string whose buffer holds exactly `text` after the host byte, with no zero unless
// `terminated`: reading past the bound would leave the buffer (caught by AddressSanitizer).
struct ReadCase {
  const char* text;
  bool terminated;
  // Counts the terminating zero: "1.5e3" has five characters and needs 6, so 5 is refused even
  // when the text is terminated.
  std::size_t capacity;
  bool fits;
};

TEST(HostReadString, ReadsUpToTheZeroWithinTheBound) {
  const ReadCase cases[] = {
      {"1.5e3", true, 6, true}, {"1.5e3", true, 100, true}, {"1.5e3", true, 5, false}, {"1.5e3", false, 5, false},
      {"", true, 1, true},      {"", true, 0, false},       {"12", false, 2, false},
  };
  for (const ReadCase& c : cases) {
    std::size_t length = std::strlen(c.text);
    std::vector<char> buffer(1 + length + (c.terminated ? 1 : 0), 'z');
    buffer[0] = '#';
    std::memcpy(buffer.data() + 1, c.text, length);
    if (c.terminated) buffer.back() = '\0';
    HostStringRecord record{0, buffer.data()};
    char dest[128];
    // The fill makes a write to the destination visible when the read is refused.
    std::memset(dest, 'q', sizeof dest);
    bool fits = hostReadString(&record, dest, c.capacity);
    EXPECT_EQ(fits, c.fits) << c.text << " capacity " << c.capacity;
    if (fits) {
      EXPECT_STREQ(dest, c.text);
    } else {
      EXPECT_EQ(dest[0], 'q') << "dest changed on refusal";
    }
  }
}

TEST(HostReadString, NullHandleReadsAsEmptyText) {
  char dest[4] = "abc";
  EXPECT_TRUE(hostReadString(nullptr, dest, sizeof dest));
  EXPECT_STREQ(dest, "");
  HostStringRecord noBuffer{0, nullptr};
  // Filled again because the first read left an empty text, which would hide a second read that
  // writes nothing.
  std::strcpy(dest, "abc");
  EXPECT_TRUE(hostReadString(&noBuffer, dest, sizeof dest));
  EXPECT_STREQ(dest, "");
}

}  // namespace
