#include "MainLayout.h"

#include "LayoutBuilder.h"

Layout MainLayout::of(const SkinSizes& pictures) {
    using K = SkinKey;
    LayoutBuilder at(pictures);
    const auto size = [&at](SkinKey key) { return at.size(key); };

    // The news strip (WebBro lies inside PicMsg).
    at.box("WebBro", {-100, -30, 4980, 800});
    at.box("PicMsg", {1380, 5160, 4485, 255});

    // Title bar, window edges, bottom bar, title buttons.
    at.image("ImgTitleLeft", K::title1, 0, 0);
    at.image("ImgTitleRight", K::title3, windowWidth - size(K::title3).width(), 0);
    at.stretched("ImgTitleMain", K::title2,
                 {at["ImgTitleLeft"].width, 0, at["ImgTitleRight"].left - at["ImgTitleLeft"].width,
                  at["ImgTitleLeft"].height});
    at.stretched("ImgWindowsLeft", K::win_left,
                 {0, at["ImgTitleLeft"].height, size(K::win_left).width(),
                  windowHeight - at["ImgTitleLeft"].height});
    at.stretched("ImgWindowsRight", K::win_right,
                 {windowWidth - size(K::win_right).width(), at["ImgTitleLeft"].height,
                  size(K::win_right).width(), windowHeight - at["ImgTitleRight"].height});
    at.image("ImgBottonLeft", K::botton1, 0, windowHeight - size(K::botton1).height());
    at.image("ImgBottonRight", K::botton3, windowWidth - size(K::botton3).width(),
             windowHeight - size(K::botton3).height());
    at.stretched("ImgBottonMain", K::botton2,
                 {at["ImgBottonLeft"].width, windowHeight - size(K::botton2).height(),
                  at["ImgBottonRight"].left - at["ImgBottonLeft"].width,
                  size(K::botton2).height()});
    at.image("ImgTitleClose", K::win_close1, windowWidth - size(K::win_close1).width() - 200, 0);
    at.image("ImgTitleMin", K::win_min1, at["ImgTitleClose"].left - size(K::win_min1).width() - 50,
             0);

    // Frame 1 (library file) with its head, text box frame and buttons.
    at.image("ImgFrmLO1", K::win_cape1, 300, 800);
    at.stretched("ImgFrmLL1", K::win_left_line,
                 {300, at["ImgFrmLO1"].height + 800, size(K::win_left_line).width(), 700});
    at.image("ImgFrmLB1", K::win_cape3, 300, at["ImgFrmLL1"].bottom());
    at.image("ImgFrmRO1", K::win_cape2, 2100, 800);
    at.stretched("ImgFrmBL1", K::win_on_line,
                 {at["ImgFrmLB1"].width + 300,
                  at["ImgFrmLB1"].bottom() - size(K::win_on_line).height(),
                  1800 - at["ImgFrmLB1"].width, size(K::win_on_line).height()});
    at.image("ImgFrmRB1", K::win_cape4, 2100,
             at["ImgFrmBL1"].bottom() - size(K::win_cape4).height());
    at.stretched("ImgFrmRL1", K::win_left_line,
                 {at["ImgFrmRO1"].right() - size(K::win_left_line).width(),
                  at["ImgFrmRO1"].height + 800, size(K::win_left_line).width(),
                  at["ImgFrmBL1"].top - at["ImgFrmRO1"].top - at["ImgFrmRO1"].height});
    at.stretched("ImgFrmOL1", K::win_on_line, {1600, 800, 500, size(K::win_on_line).height()});
    at.label("LabFra1Head", 500, 650);
    at.image("ImgFrmTxtL1", K::win_text_left, at["ImgFrmLL1"].left + 200, 1000);
    at.image("ImgFrmTxtR1", K::win_text_right1,
             at["ImgFrmRL1"].left - size(K::win_text_right1).width() - 200, 1000);
    {
        const int left = at["ImgFrmTxtL1"].right();
        at.stretched(
            "ImgFrmTxtM1", K::win_text_mid,
            {left, 1000, at["ImgFrmTxtR1"].left - left + 10, size(K::win_text_mid).height()});
    }
    at.stretched("ImgFra1ComAdd", K::win_button1,
                 {at["ImgFrmTxtL1"].left, at["ImgFrmTxtL1"].bottom() + 100, 650, 255});
    at.stretched("ImgFra1ComDel", K::win_button1,
                 {at["ImgFra1ComAdd"].right() + 210, at["ImgFrmTxtL1"].bottom() + 100, 650, 255});

    // Frame 2 (category) likewise.
    at.image("ImgFrmLO2", K::win_cape1, at["ImgFrmRL1"].left + 100, 800);
    at.stretched(
        "ImgFrmLL2", K::win_left_line,
        {at["ImgFrmLO2"].left, at["ImgFrmLO2"].height + 800, size(K::win_left_line).width(), 700});
    at.image("ImgFrmLB2", K::win_cape3, at["ImgFrmLO2"].left, at["ImgFrmLL2"].bottom());
    at.image("ImgFrmRO2", K::win_cape2, at["ImgFrmLL2"].left + 1800, 800);
    at.stretched("ImgFrmBL2", K::win_on_line,
                 {at["ImgFrmLB2"].right(), at["ImgFrmLB2"].bottom() - size(K::win_on_line).height(),
                  1800 - at["ImgFrmLB2"].width, size(K::win_on_line).height()});
    at.image("ImgFrmRB2", K::win_cape4, at["ImgFrmLL2"].left + 1800,
             at["ImgFrmBL2"].bottom() - size(K::win_cape4).height());
    at.stretched("ImgFrmRL2", K::win_left_line,
                 {at["ImgFrmRO2"].right() - size(K::win_left_line).width(),
                  at["ImgFrmRO2"].height + 800, size(K::win_left_line).width(),
                  at["ImgFrmBL2"].top - at["ImgFrmRO2"].top - at["ImgFrmRO2"].height});
    at.stretched("ImgFrmOL2", K::win_on_line,
                 {3600, 800, at["ImgFrmRO2"].left - 3600, size(K::win_on_line).height()});
    at.label("LabFra2Head", at["ImgFrmLL2"].right() + 200, 650);
    at.image("ImgFrmTxtL2", K::win_text_left, at["ImgFrmLL2"].left + 200, 1000);
    at.image("ImgFrmTxtR2", K::win_text_right1,
             at["ImgFrmRL2"].left - size(K::win_text_right1).width() - 200, 1000);
    {
        const int left = at["ImgFrmTxtL2"].right();
        at.stretched("ImgFrmTxtM2", K::win_text_mid,
                     {left, 1000, at["ImgFrmTxtR2"].left - left, size(K::win_text_mid).height()});
    }
    const int frame2ButtonsTop = at["ImgFrmTxtL2"].bottom() + 100;
    at.stretched("ImgFra2ComAdd", K::win_button1,
                 {at["ImgFrmLL2"].left + 120, frame2ButtonsTop, 500, 255});
    at.stretched("ImgFra2ComDel", K::win_button1,
                 {at["ImgFra2ComAdd"].right() + 100, frame2ButtonsTop, 500, 255});
    at.stretched("ImgFra2ComName", K::win_button1,
                 {at["ImgFra2ComDel"].right() + 100, frame2ButtonsTop, 500, 255});

    // Address row and command row.
    const int addressTop = at["ImgFrmBL1"].top + 150;
    at.image("ImgTextL", K::win_text_left, at["ImgFrmLL1"].left, addressTop);
    at.image("ImgTextR", K::win_text_right4,
             windowWidth - size(K::win_text_right4).width() - at["ImgTextL"].left, addressTop);
    {
        const int left = at["ImgTextL"].right();
        at.stretched(
            "ImgTextM", K::win_text_mid,
            {left, addressTop, at["ImgTextR"].left - left, size(K::win_text_mid).height()});
    }
    at.image("ImgComBar", K::win_button1, at["ImgTextL"].left, at["ImgTextL"].bottom() + 50);
    const int commandTop = at["ImgComBar"].top;
    at.image("ImgComSave", K::win_buttons1, at["ImgComBar"].right() + 100, commandTop);
    at.image("ImgComOpt", K::win_buttons1, at["ImgComSave"].right() + 100, commandTop);
    at.image("ImgComSkin", K::win_buttons1, at["ImgComOpt"].right() + 100, commandTop);
    at.image("ImgComMin", K::win_button1, at["ImgComSkin"].right() + 100, commandTop);

    // Frame 3 around the URL list.
    at.image("ImgFrmLO3", K::win_cape1, at["ImgComBar"].left, at["ImgComBar"].bottom() + 50);
    at.stretched(
        "ImgFrmLL3", K::win_left_line,
        {at["ImgFrmLO3"].left, at["ImgFrmLO3"].bottom(), size(K::win_left_line).width(), 1950});
    at.image("ImgFrmLB3", K::win_cape3, at["ImgFrmLO3"].left, at["ImgFrmLL3"].bottom());
    at.image("ImgFrmRO3", K::win_cape2, at["ImgTextR"].right() - size(K::win_cape2).width(),
             at["ImgFrmLO3"].top);
    at.image("ImgFrmRB3", K::win_cape4, at["ImgFrmRO3"].right() - size(K::win_cape4).width(),
             at["ImgFrmLB3"].bottom() - size(K::win_cape4).height());
    at.stretched("ImgFrmRL3", K::win_left_line,
                 {at["ImgFrmRO3"].right() - size(K::win_left_line).width(),
                  at["ImgFrmRO3"].bottom(), size(K::win_left_line).width(),
                  at["ImgFrmRB3"].top - at["ImgFrmRO3"].top - at["ImgFrmRO3"].height});
    {
        const int left = at["ImgFrmLO3"].right();
        at.stretched("ImgFrmOL3", K::win_on_line,
                     {left, at["ImgFrmLO3"].top, at["ImgFrmRO3"].left - left,
                      size(K::win_on_line).height()});
    }
    {
        const int left = at["ImgFrmLB3"].right();
        at.stretched("ImgFrmBL3", K::win_on_line,
                     {left, at["ImgFrmLB3"].bottom() - size(K::win_on_line).height(),
                      at["ImgFrmRB3"].left - left, size(K::win_on_line).height()});
    }

    // The list area; the URL list lies inside Picture1 with its border cut off.
    at.box("Picture1", {at["ImgFrmLL3"].left + 10, at["ImgFrmOL3"].bottom() + 20,
                        at["ImgFrmRL3"].left - at["ImgFrmLL3"].left - at["ImgFrmLL3"].width,
                        at["ImgFrmBL3"].top - at["ImgFrmLO3"].top - at["ImgFrmLO3"].height + 70});
    at.box("List2", {-10, -10, at["Picture1"].width + 30, at["Picture1"].height + 50});

    // Captions over their buttons.
    const auto caption = [&](const QString& control, const char* button, int dx, int dy) {
        at.label(control, at[QString::fromLatin1(button)].left + dx,
                 at[QString::fromLatin1(button)].top + dy);
    };
    caption("LabFra1ComAdd", "ImgFra1ComAdd", 150, 40);
    caption("LabFra1ComDel", "ImgFra1ComDel", 150, 40);
    caption("LabFra2ComAdd", "ImgFra2ComAdd", 90, 40);
    caption("LabFra2ComDel", "ImgFra2ComDel", 80, 40);
    caption("LabFra2ComName", "ImgFra2ComName", 80, 40);
    caption("LabComBar", "ImgComBar", 250, 70);
    caption("LabComSave", "ImgComSave", 250, 70);
    caption("LabComOpt", "ImgComOpt", 250, 70);
    caption("LabComSkin", "ImgComSkin", 250, 70);
    caption("LabComMin", "ImgComMin", 150, 70);

    // The three text boxes and the status line.
    const auto textBox = [&](const QString& control, const char* leftCap, const char* rightCap) {
        const TwipRect& l = at[QString::fromLatin1(leftCap)];
        at.box(control, {l.right(), l.top + 30, at[QString::fromLatin1(rightCap)].left - l.right(),
                         l.height - 50});
    };
    textBox("TxtWZ", "ImgTextL", "ImgTextR");
    textBox("TxtFile", "ImgFrmTxtL1", "ImgFrmTxtR1");
    textBox("TxtFL", "ImgFrmTxtL2", "ImgFrmTxtR2");
    at.label("LabMsg", at["ImgBottonMain"].left - statusLineOverlap, at["ImgBottonMain"].top + 50);
    return at.layout();
}
