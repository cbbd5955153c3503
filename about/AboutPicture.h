// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/about/AboutRegions.h"

#include <QWidget>

class LinkOpener;
class MessageBoxes;

// `PicStart`: the picture of the splash, version and credits windows, with its regions lying
// over it. The frame is shared: the small pictures down the left edge, the title, the website
// invitation and the community banner; the text below the title belongs to the page. On the
// pages that follow links, a click on a link region opens its address.
class AboutPicture : public QWidget {
    Q_OBJECT

public:
    static constexpr QSize kSize{492, 293};

    AboutPicture(qarmel::AboutPage page, LinkOpener &links, MessageBoxes &messages, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void addRegions(LinkOpener &links, MessageBoxes &messages);
    void paintFrame(QPainter &painter) const;
    void paintTitle(QPainter &painter) const;
    void paintInvitation(QPainter &painter) const;
    void paintPageText(QPainter &painter) const;

    qarmel::AboutPage m_page;
};
