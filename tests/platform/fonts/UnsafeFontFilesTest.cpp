// Font files that are not what they claim, and session folders that hold what Glyphdeck did
// not put there: each installation fails cleanly or succeeds without touching anything else.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>

#include "FontTestEnvironment.h"
#include "model/iFont.h"
#include "platform/fonts/CheckedFontFile.h"
#include "platform/fonts/FontFileCheck.h"
#include "platform/fonts/FontPreview.h"
#include "platform/fonts/SessionFontLinks.h"
#include "platform/fonts/SessionFontTable.h"
#include "tests/support/IsolatedEnvironment.h"
#include "tests/support/TestFonts.h"

namespace glyphdeck::test {
namespace {

namespace fs = std::filesystem;
using testing::EndsWith;
using testing::IsEmpty;
using testing::SizeIs;

std::string Work(const std::string& name) {
  return Isolation().WorkDir() + "/" + name;
}

// Opens the FIFO for writing when the test has not finished within a grace time, so that a
// reader blocked on it comes free and the test fails instead of hanging.
class FifoUnblocker {
 public:
  explicit FifoUnblocker(std::string fifo)
      : FThread([this, fifo = std::move(fifo)] {
          std::unique_lock lock(FMutex);
          if (FDone.wait_for(lock, std::chrono::seconds(10), [this] { return FFinished; }))
            return;
          FUnblocked = true;
          const int fd = ::open(fifo.c_str(), O_WRONLY);
          if (fd >= 0)
            ::close(fd);
        }) {}
  // True when a reader had to be set free.
  bool Finish() {
    {
      std::lock_guard lock(FMutex);
      FFinished = true;
    }
    FDone.notify_one();
    FThread.join();
    return FUnblocked;
  }

 private:
  std::mutex FMutex;
  std::condition_variable FDone;
  bool FFinished = false;
  bool FUnblocked = false;
  std::thread FThread;
};

TEST(UnsafeFontFilesTest, OnlyRegularFilesReachTheFontReaders) {
  MakeFont(Work("real.ttf"), {"Glyph Real"});
  ASSERT_EQ(::mkfifo(Work("fifo.ttf").c_str(), 0600), 0);
  fs::create_symlink(Work("fifo.ttf"), Work("to-fifo.ttf"));
  fs::create_directory(Work("folder.ttf"));
  fs::create_symlink("/dev/zero", Work("zero.ttf"));
  TSessionFontTable table;
  NullShell shell;
  for (const char* name : {"fifo.ttf", "to-fifo.ttf", "folder.ttf", "zero.ttf"}) {
    TFontFile entry(Work(name), table, shell);
    LogLines log;
    log.Attach(entry);
    FifoUnblocker unblocker(Work("fifo.ttf"));
    EXPECT_FALSE(entry.Install()) << name;
    EXPECT_FALSE(unblocker.Finish()) << name << " blocked the installation";
    EXPECT_EQ(log.Last(), std::string("[FAILED]INSTALL ") + name);
  }
  EXPECT_THAT(SessionFolderEntries(), IsEmpty());
  TFontFile linked(Work("real.ttf"), table, shell);  // a link to a regular file is fine
  EXPECT_TRUE(linked.Install());
}

TEST(UnsafeFontFilesTest, AFontSwappedForAFifoOnceInstalledIsStillReadFromTheCheckedFile) {
  MakeFont(Work("swapped.ttf"), {"Glyph Swapped"});
  TSessionFontTable table;
  NullShell shell;
  TFontFile entry(Work("swapped.ttf"), table, shell);
  ASSERT_TRUE(entry.Install());
  ASSERT_EQ(::unlink(Work("swapped.ttf").c_str()), 0);
  ASSERT_EQ(::mkfifo(Work("swapped.ttf").c_str(), 0600), 0);

  FifoUnblocker unblocker(Work("swapped.ttf"));
  const std::optional<render::TSampleFont> face = PreviewFont(entry, 100);
  ASSERT_TRUE(face);
  EXPECT_EQ(AdvanceIn(*face), 60.0) << "drawn in the checked file";
  EXPECT_FALSE(unblocker.Finish()) << "drawing opened the path again";
  entry.Uninstall();
}

// A collection whose every face is the one face of `font` (its tables shared), padded so
// that FreeType believes the count.
std::string CollectionOf(const std::string& font, std::uint32_t faces) {
  const auto big = [](std::uint32_t value) {
    return std::string{static_cast<char>(value >> 24), static_cast<char>(value >> 16),
                       static_cast<char>(value >> 8), static_cast<char>(value)};
  };
  const std::uint32_t start = 12 + 4 * faces;
  std::string face = font;
  const int tables =
      (static_cast<unsigned char>(font[4]) << 8) | static_cast<unsigned char>(font[5]);
  for (int i = 0; i < tables; ++i) {  // table offsets count from the start of the file
    const std::size_t at = 12 + 16 * i + 8;
    std::uint32_t offset = 0;
    for (int b = 0; b < 4; ++b)
      offset = offset << 8 | static_cast<unsigned char>(font[at + b]);
    face.replace(at, 4, big(offset + start));
  }
  std::string collection = "ttcf" + big(0x00010000) + big(faces);
  for (std::uint32_t i = 0; i < faces; ++i)
    collection += big(start);
  return collection + face + std::string(32 * faces, '\0');
}

TEST(UnsafeFontFilesTest, ACollectionOfTooManyFacesIsRefusedBeforeAnythingReadsThem) {
  MakeFont(Work("one.ttf"), {"Glyph Crowd"});
  const std::string font = ReadFile(Work("one.ttf"));
  WriteFile(Work("crowd.ttc"), CollectionOf(font, kMostFontFaces + 1));
  WriteFile(Work("pair.ttc"), CollectionOf(font, 2));
  TSessionFontTable table;
  NullShell shell;
  TFontFile crowd(Work("crowd.ttc"), table, shell);
  LogLines log;
  log.Attach(crowd);

  EXPECT_FALSE(crowd.Install());
  EXPECT_EQ(log.Last(), "[FAILED]INSTALL crowd.ttc");
  EXPECT_THAT(SessionFolderEntries(), IsEmpty());
  EXPECT_FALSE(Contains(table.ScreenFonts(), "Glyph Crowd"));
  TFontFile pair(Work("pair.ttc"), table, shell);  // the same construction, a sane count
  EXPECT_TRUE(pair.Install());
  EXPECT_EQ(pair.AddCount(), 2);
}

std::string BigEndian(std::uint32_t value, int bytes = 4) {
  std::string out;
  for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8)
    out += static_cast<char>(value >> shift);
  return out;
}

// The TrueType font as a WOFF whose tables are stored as they are (which the format allows),
// its header claiming the unpacked size given, or the true one.
std::string WoffOf(const std::string& font, std::uint32_t claimedSize = 0) {
  const auto read = [&font](std::size_t at) {
    std::uint32_t value = 0;
    for (int b = 0; b < 4; ++b)
      value = value << 8 | static_cast<unsigned char>(font[at + b]);
    return value;
  };
  const int tables =
      (static_cast<unsigned char>(font[4]) << 8) | static_cast<unsigned char>(font[5]);
  std::string directory;
  std::string data;
  const std::uint32_t start = 44 + 20 * static_cast<std::uint32_t>(tables);
  std::uint32_t unpacked = 12 + 16 * static_cast<std::uint32_t>(tables);
  for (int i = 0; i < tables; ++i) {
    const std::size_t entry = 12 + 16 * static_cast<std::size_t>(i);
    const std::uint32_t checksum = read(entry + 4), offset = read(entry + 8),
                        length = read(entry + 12);
    directory += font.substr(entry, 4) +
                 BigEndian(start + static_cast<std::uint32_t>(data.size())) + BigEndian(length) +
                 BigEndian(length) + BigEndian(checksum);
    data += font.substr(offset, length);
    data.resize((data.size() + 3) & ~std::size_t{3}, '\0');
    unpacked += (length + 3) & ~std::uint32_t{3};
  }
  const std::uint32_t total = start + static_cast<std::uint32_t>(data.size());
  return "wOFF" + font.substr(0, 4) + BigEndian(total) + BigEndian(tables, 2) + BigEndian(0, 2) +
         BigEndian(claimedSize != 0 ? claimedSize : unpacked) + BigEndian(1, 2) + BigEndian(0, 2) +
         std::string(20, '\0') + directory + data;
}

// FreeType unpacks a compressed font whole, for every face it opens: one that claims to
// unpack past the bound is refused before anything reads it, WOFF and WOFF2 alike.
TEST(UnsafeFontFilesTest, ACompressedFontThatUnpacksPastTheBoundIsRefusedUnread) {
  MakeFont(Work("plain.ttf"), {"Glyph Packed"});
  const std::string font = ReadFile(Work("plain.ttf"));
  WriteFile(Work("packed.woff"), WoffOf(font));
  WriteFile(Work("huge.woff"), WoffOf(font, kMostUnpackedFontBytes + 1));
  std::string woff2 = WoffOf(font, kMostUnpackedFontBytes + 1);
  woff2.replace(0, 4, "wOF2");
  WriteFile(Work("huge.woff2"), woff2);
  struct stat status {};
  for (const char* name : {"huge.woff", "huge.woff2"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(OpenCheckedFontFile(Work(name), status), -1);
  }
  TSessionFontTable table;
  NullShell shell;
  TFontFile huge(Work("huge.woff"), table, shell);
  EXPECT_FALSE(huge.Install());
  EXPECT_THAT(SessionFolderEntries(), IsEmpty());
  TFontFile packed(Work("packed.woff"), table, shell);  // the same construction, its true size
  EXPECT_TRUE(packed.Install());
  EXPECT_EQ(packed.FontName(), "Glyph Packed");
}

TEST(UnsafeFontFilesTest, ALinkPlantedForAPerFontFolderIsNeverFollowed) {
  MakeFont(Work("font.ttf"), {"Glyph Planted"});
  const std::string victim = Work("victim");
  fs::create_directories(victim);
  WriteFile(victim + "/kept.txt", "kept");
  fs::create_symlink(victim + "/kept.txt", victim + "/kept-link");
  const std::string planted = SessionFontFolder() + "/1";  // the first group's place
  fs::create_symlink(victim, planted);
  fs::create_symlink(victim, SessionFontFolder() + "/0123456789abcdef");

  RemoveLeftoverSessionFonts();
  {
    TSessionFontTable table;
    NullShell shell;
    TFontFile entry(Work("font.ttf"), table, shell);
    EXPECT_TRUE(entry.Install());
    EXPECT_TRUE(fs::is_directory(fs::symlink_status(planted)));  // ours now, not the link
    EXPECT_TRUE(fs::is_directory(victim));
    entry.Uninstall();
  }
  EXPECT_TRUE(fs::is_symlink(victim + "/kept-link"));
  EXPECT_EQ(ReadFile(victim + "/kept.txt"), "kept");
  fs::remove(SessionFontFolder() + "/0123456789abcdef");
}

TEST(UnsafeFontFilesTest, ALongNameThatIsNotUtf8InstallsUnderALinkWithinTheNameLimit) {
  const std::string name = std::string(NAME_MAX - 4, '\xe9') + ".ttf";  // Latin-1 "é"s
  MakeFont(Work(name), {"Glyph Long Name"});
  TSessionFontTable table;
  NullShell shell;
  TFontFile entry(Work(name), table, shell);

  ASSERT_TRUE(entry.Install());
  EXPECT_EQ(entry.FontName(), "Glyph Long Name");
  const auto entries = SessionFolderEntries();
  ASSERT_THAT(entries, SizeIs(2));  // the group folder and its link
  const fs::path link = fs::path(SessionFontFolder()) / entries[1];
  EXPECT_LE(link.filename().string().size(), std::size_t{NAME_MAX});
  EXPECT_THAT(link.filename().string(), EndsWith(".ttf"));
  EXPECT_TRUE(fs::equivalent(link, Work(name)));
}

}  // namespace
}  // namespace glyphdeck::test
