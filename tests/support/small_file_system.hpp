#pragma once
// A small tmpfs mounted over a folder for as long as the object lives, so that
// a write runs out of room part-way. Mounting needs root; mounted() tells.
#include <QFile>
#include <QString>
#include <sys/mount.h>
#include <unistd.h>

namespace test_support {

class SmallFileSystem {
 public:
  // `size` as mount(8) takes it, e.g. "12k".
  SmallFileSystem(QString folder, const char* size) : folder_(std::move(folder)) {
    if (geteuid() != 0) return;
    const QByteArray options = QByteArray("size=") + size;
    mounted_ = mount("tmpfs", QFile::encodeName(folder_).constData(), "tmpfs", 0,
                     options.constData()) == 0;
  }
  ~SmallFileSystem() {
    if (mounted_) umount(QFile::encodeName(folder_).constData());
  }
  SmallFileSystem(const SmallFileSystem&) = delete;
  SmallFileSystem& operator=(const SmallFileSystem&) = delete;
  bool mounted() const { return mounted_; }

 private:
  QString folder_;
  bool mounted_ = false;
};

}  // namespace test_support
