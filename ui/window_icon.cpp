// SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
//
// SPDX-License-Identifier: MIT

#include "window_icon.h"

#include <QDir>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <optional>
#include <vector>

namespace ui {
namespace {

struct Picture {
    QString path;
    QByteArray format;
    QSize size;
};

// Each picture is read as the format its name says: left to guess, Qt would
// load every image plugin (and libjpeg) to probe the files.
template <typename Question> auto askReader(const Picture& picture, Question question) {
    QImageReader reader(picture.path, picture.format);
    reader.setAutoDetectImageFormat(false);
    return question(reader);
}

constexpr int LargestOffered = 128;

class LazyPictures : public QIconEngine {
public:
    // The sizes offered to whoever takes the whole set. That is an X11
    // window: it hands every offered size to the window manager at once, in
    // one property copied to the server at start. Window managers draw title
    // bars and switchers at 128 px at most, even on a screen of twice the
    // density, and a dock finds the installed icon through the app id; the
    // 256 px picture, 72 % of the pixels of the set, is only drawn when asked
    // for.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const Picture& picture : pictures())
            if (picture.size.width() <= LargestOffered) sizes.append(picture.size);
        return sizes;
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const Picture* picture = bestFor(size);
        return picture ? picture->size.scaled(size, Qt::KeepAspectRatio).boundedTo(picture->size) : QSize();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        const Picture* picture = bestFor(size);
        if (!picture) return {};
        const QPixmap read =
            askReader(*picture, [](QImageReader& reader) { return QPixmap::fromImageReader(&reader); });
        const bool larger = read.width() > size.width() || read.height() > size.height();
        return larger ? read.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation) : read;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    QIconEngine* clone() const override { return new LazyPictures(*this); }

private:
    // The sizes come from the pictures' headers, read on the first question.
    const std::vector<Picture>& pictures() {
        if (!pictures_) {
            pictures_.emplace();
            const QDir folder(QStringLiteral(":/icons"));
            for (const QFileInfo& file : folder.entryInfoList(QDir::Files)) {
                Picture picture{file.filePath(), file.suffix().toLatin1(), {}};
                picture.size = askReader(picture, [](QImageReader& reader) { return reader.size(); });
                if (picture.size.isValid()) pictures_->push_back(picture);
            }
            std::sort(pictures_->begin(), pictures_->end(),
                      [](const Picture& a, const Picture& b) { return a.size.width() < b.size.width(); });
        }
        return *pictures_;
    }

    // The smallest picture at least as large as asked, or else the largest.
    const Picture* bestFor(const QSize& size) {
        const std::vector<Picture>& all = pictures();
        if (all.empty()) return nullptr;
        const auto fits = std::find_if(all.begin(), all.end(), [&](const Picture& picture) {
            return picture.size.width() >= size.width() && picture.size.height() >= size.height();
        });
        return fits != all.end() ? &*fits : &all.back();
    }

    std::optional<std::vector<Picture>> pictures_;
};

} // namespace

QIcon iconInEverySize() { return QIcon(new LazyPictures); }

} // namespace ui
