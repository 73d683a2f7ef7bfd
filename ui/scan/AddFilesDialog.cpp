#include "AddFilesDialog.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QStringList>
#include <QUrl>
#include <string>
#include <vector>

#include "model/iExtensions.h"
#include "platform/desktop/FileUrlPath.h"

namespace glyphdeck {

namespace {

// "*.ttf *.TTF ..." for each listed extension: the dialog's patterns are case-sensitive here.
QString FontFilePatterns() {
  QStringList patterns;
  for (const QString& extension :
       QString::fromLatin1(FontFileExtensions.data(),
                           static_cast<qsizetype>(FontFileExtensions.size()))
           .split(u',')) {
    patterns << u'*' + extension << u'*' + extension.toUpper();
  }
  return patterns.join(u' ');
}

// The chosen URLs' exact path bytes, as a drop's (a name that is not UTF-8 keeps its bytes).
std::vector<std::string> ChosenPaths(const QList<QUrl>& urls) {
  std::vector<std::string> paths;
  for (const QUrl& url : urls) {
    const QByteArray encoded = url.toEncoded();
    if (auto path = FileUrlPath(std::string_view(encoded.constData(), encoded.size())))
      paths.push_back(std::move(*path));
  }
  return paths;
}

void OpenChooser(QFileDialog* dialog, TChosenNames onChosen) {
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setWindowModality(Qt::WindowModal);
  // Read at the accept: Qt's own dialog emits no urlsSelected, the desktop's does.
  QObject::connect(dialog, &QDialog::accepted, dialog, [dialog, onChosen = std::move(onChosen)] {
    onChosen(SortDroppedNames(ChosenPaths(dialog->selectedUrls())));
  });
  dialog->open();
}

}  // namespace

void ChooseFontFiles(QWidget* parent, TChosenNames onChosen) {
  auto* dialog =
      new QFileDialog(parent, QCoreApplication::translate("AddFilesDialog", "Add Files"));
  dialog->setObjectName("AddFilesDialog");
  dialog->setFileMode(QFileDialog::ExistingFiles);
  dialog->setNameFilters(
      {QCoreApplication::translate("AddFilesDialog", "Font files (%1)").arg(FontFilePatterns()),
       QCoreApplication::translate("AddFilesDialog", "All files (*)")});
  OpenChooser(dialog, std::move(onChosen));
}

void ChooseFontFolder(QWidget* parent, TChosenNames onChosen) {
  auto* dialog =
      new QFileDialog(parent, QCoreApplication::translate("AddFilesDialog", "Add Folder"));
  dialog->setObjectName("AddFolderDialog");
  dialog->setFileMode(QFileDialog::Directory);
  dialog->setOption(QFileDialog::ShowDirsOnly);
  OpenChooser(dialog, std::move(onChosen));
}

}  // namespace glyphdeck
