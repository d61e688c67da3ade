/*
 * Places every control of the main window in twips from the skin's picture sizes, in the order the
 * window is dressed: the news strip, the window's edges and title buttons, the library-file and
 * category frames with their text boxes and buttons, the address and command rows, the frame and
 * list below them, then captions, text boxes and the status line. Each rule reads earlier places
 * back by name through the builder, so a rule must follow every control it reads, and reading a
 * control not yet placed ends the program.
 */
#include "MainLayout.h"

#include "Layout.h"
#include "MainNames.h"

Layout MainLayout::of(const SkinSizes& pictures) {
    using K = SkinKey;
    namespace N = MainNames;
    LayoutBuilder at(pictures);
    const auto size = [&at](SkinKey key) { return at.size(key); };

    // The news strip (WebBro lies inside PicMsg).
    at.box(N::webBro, {-100, -30, 4980, 800});
    at.box(N::picMsg, {1380, 5160, 4485, 255});

    // Title bar, window edges, bottom bar, title buttons.
    at.image(N::imgTitleLeft, K::title1, 0, 0);
    // The right title end's right edge meets the window's right edge.
    at.image(N::imgTitleRight, K::title3, windowWidth - size(K::title3).width(), 0);
    // The middle fills between the title ends at the left end's height.
    at.stretched(N::imgTitleMain, K::title2,
                 {at[N::imgTitleLeft].width, 0,
                  at[N::imgTitleRight].left - at[N::imgTitleLeft].width,
                  at[N::imgTitleLeft].height});
    // Both edges start below the title bar and run to the window's bottom.
    at.stretched(N::imgWindowsLeft, K::win_left,
                 {0, at[N::imgTitleLeft].height, size(K::win_left).width(),
                  windowHeight - at[N::imgTitleLeft].height});
    at.stretched(N::imgWindowsRight, K::win_right,
                 {windowWidth - size(K::win_right).width(), at[N::imgTitleLeft].height,
                  size(K::win_right).width(), windowHeight - at[N::imgTitleRight].height});
    at.image(N::imgBottonLeft, K::botton1, 0, windowHeight - size(K::botton1).height());
    at.image(N::imgBottonRight, K::botton3, windowWidth - size(K::botton3).width(),
             windowHeight - size(K::botton3).height());
    at.stretched(N::imgBottonMain, K::botton2,
                 {at[N::imgBottonLeft].width, windowHeight - size(K::botton2).height(),
                  at[N::imgBottonRight].left - at[N::imgBottonLeft].width,
                  size(K::botton2).height()});
    // Close sits 200 in from the right and Minimize 50 to its left; with windowWidth 6000 and both
    // buttons 300 wide, Close is at 5400 and Minimize at 5050.
    at.image(N::imgTitleClose, K::win_close1, windowWidth - size(K::win_close1).width() - 200, 0);
    at.image(N::imgTitleMin, K::win_min1,
             at[N::imgTitleClose].left - size(K::win_min1).width() - 50, 0);

    // Frame 1 (library file) with its head, text box frame and buttons.
    at.image(N::imgFrmLO1, K::win_cape1, 300, 800);
    // The left side runs 700 down from the left-top corner's bottom, and the bottom-left corner
    // hangs from its end.
    at.stretched(N::imgFrmLL1, K::win_left_line,
                 {300, at[N::imgFrmLO1].height + 800, size(K::win_left_line).width(), 700});
    at.image(N::imgFrmLB1, K::win_cape3, 300, at[N::imgFrmLL1].bottom());
    at.image(N::imgFrmRO1, K::win_cape2, 2100, 800);
    // The bottom side runs from the bottom-left corner's right edge (its width plus 300) to 2100,
    // where the right-bottom corner starts: its width is 1800 less the corner's width.
    at.stretched(N::imgFrmBL1, K::win_on_line,
                 {at[N::imgFrmLB1].width + 300,
                  at[N::imgFrmLB1].bottom() - size(K::win_on_line).height(),
                  1800 - at[N::imgFrmLB1].width, size(K::win_on_line).height()});
    // The right-bottom corner's bottom meets the bottom side's bottom.
    at.image(N::imgFrmRB1, K::win_cape4, 2100,
             at[N::imgFrmBL1].bottom() - size(K::win_cape4).height());
    // The right side fills from the right-top corner's bottom to the bottom side's top.
    at.stretched(N::imgFrmRL1, K::win_left_line,
                 {at[N::imgFrmRO1].right() - size(K::win_left_line).width(),
                  at[N::imgFrmRO1].height + 800, size(K::win_left_line).width(),
                  at[N::imgFrmBL1].top - at[N::imgFrmRO1].top - at[N::imgFrmRO1].height});
    // The top side covers only 1600 to 2100, ending at the right-top corner.
    at.stretched(N::imgFrmOL1, K::win_on_line, {1600, 800, 500, size(K::win_on_line).height()});
    at.label(N::labFra1Head, 500, 650);
    at.image(N::imgFrmTxtL1, K::win_text_left, at[N::imgFrmLL1].left + 200, 1000);
    at.image(N::imgFrmTxtR1, K::win_text_right1,
             at[N::imgFrmRL1].left - size(K::win_text_right1).width() - 200, 1000);
    {
        const int left = at[N::imgFrmTxtL1].right();
        // The middle runs 10 twips past the right end's left edge, under the right end.
        at.stretched(
            N::imgFrmTxtM1, K::win_text_mid,
            {left, 1000, at[N::imgFrmTxtR1].left - left + 10, size(K::win_text_mid).height()});
    }
    // Add and Delete are stretched to 650 by 255, 100 below the text box frame, 210 apart.
    at.stretched(N::imgFra1ComAdd, K::win_button1,
                 {at[N::imgFrmTxtL1].left, at[N::imgFrmTxtL1].bottom() + 100, 650, 255});
    at.stretched(N::imgFra1ComDel, K::win_button1,
                 {at[N::imgFra1ComAdd].right() + 210, at[N::imgFrmTxtL1].bottom() + 100, 650, 255});

    // Frame 2 (category) likewise.
    at.image(N::imgFrmLO2, K::win_cape1, at[N::imgFrmRL1].left + 100, 800);
    // Frame 2 repeats frame 1's rules, starting 100 right of frame 1's right side.
    at.stretched(N::imgFrmLL2, K::win_left_line,
                 {at[N::imgFrmLO2].left, at[N::imgFrmLO2].height + 800,
                  size(K::win_left_line).width(), 700});
    at.image(N::imgFrmLB2, K::win_cape3, at[N::imgFrmLO2].left, at[N::imgFrmLL2].bottom());
    // Frame 2 is 1800 wide like frame 1, measured from its left side.
    at.image(N::imgFrmRO2, K::win_cape2, at[N::imgFrmLL2].left + 1800, 800);
    at.stretched(N::imgFrmBL2, K::win_on_line,
                 {at[N::imgFrmLB2].right(),
                  at[N::imgFrmLB2].bottom() - size(K::win_on_line).height(),
                  1800 - at[N::imgFrmLB2].width, size(K::win_on_line).height()});
    at.image(N::imgFrmRB2, K::win_cape4, at[N::imgFrmLL2].left + 1800,
             at[N::imgFrmBL2].bottom() - size(K::win_cape4).height());
    at.stretched(N::imgFrmRL2, K::win_left_line,
                 {at[N::imgFrmRO2].right() - size(K::win_left_line).width(),
                  at[N::imgFrmRO2].height + 800, size(K::win_left_line).width(),
                  at[N::imgFrmBL2].top - at[N::imgFrmRO2].top - at[N::imgFrmRO2].height});
    // Frame 2's top side starts at 3600 and ends at its right-top corner.
    at.stretched(N::imgFrmOL2, K::win_on_line,
                 {3600, 800, at[N::imgFrmRO2].left - 3600, size(K::win_on_line).height()});
    // The head caption sits 200 right of the left side.
    at.label(N::labFra2Head, at[N::imgFrmLL2].right() + 200, 650);
    at.image(N::imgFrmTxtL2, K::win_text_left, at[N::imgFrmLL2].left + 200, 1000);
    at.image(N::imgFrmTxtR2, K::win_text_right1,
             at[N::imgFrmRL2].left - size(K::win_text_right1).width() - 200, 1000);
    {
        const int left = at[N::imgFrmTxtL2].right();
        at.stretched(N::imgFrmTxtM2, K::win_text_mid,
                     {left, 1000, at[N::imgFrmTxtR2].left - left, size(K::win_text_mid).height()});
    }
    // The three category buttons share one top and are 500 wide, 100 apart.
    const int frame2ButtonsTop = at[N::imgFrmTxtL2].bottom() + 100;
    at.stretched(N::imgFra2ComAdd, K::win_button1,
                 {at[N::imgFrmLL2].left + 120, frame2ButtonsTop, 500, 255});
    at.stretched(N::imgFra2ComDel, K::win_button1,
                 {at[N::imgFra2ComAdd].right() + 100, frame2ButtonsTop, 500, 255});
    at.stretched(N::imgFra2ComName, K::win_button1,
                 {at[N::imgFra2ComDel].right() + 100, frame2ButtonsTop, 500, 255});

    // Address row and command row.
    const int addressTop = at[N::imgFrmBL1].top + 150;
    // The address row starts 150 below the top of frame 1's bottom side, aligned with frame 1's
    // left side.
    at.image(N::imgTextL, K::win_text_left, at[N::imgFrmLL1].left, addressTop);
    // The right end is inset from the right edge by the left end's left, so the row is centred in
    // the window.
    at.image(N::imgTextR, K::win_text_right4,
             windowWidth - size(K::win_text_right4).width() - at[N::imgTextL].left, addressTop);
    {
        const int left = at[N::imgTextL].right();
        at.stretched(
            N::imgTextM, K::win_text_mid,
            {left, addressTop, at[N::imgTextR].left - left, size(K::win_text_mid).height()});
    }
    // The command row starts 50 below the address row, each button 100 right of the one before.
    at.image(N::imgComBar, K::win_button1, at[N::imgTextL].left, at[N::imgTextL].bottom() + 50);
    const int commandTop = at[N::imgComBar].top;
    at.image(N::imgComSave, K::win_buttons1, at[N::imgComBar].right() + 100, commandTop);
    at.image(N::imgComOpt, K::win_buttons1, at[N::imgComSave].right() + 100, commandTop);
    at.image(N::imgComSkin, K::win_buttons1, at[N::imgComOpt].right() + 100, commandTop);
    at.image(N::imgComMin, K::win_button1, at[N::imgComSkin].right() + 100, commandTop);

    // Frame 3 around the URL list.
    at.image(N::imgFrmLO3, K::win_cape1, at[N::imgComBar].left, at[N::imgComBar].bottom() + 50);
    // Frame 3's left side is a fixed 1950 high.
    at.stretched(
        N::imgFrmLL3, K::win_left_line,
        {at[N::imgFrmLO3].left, at[N::imgFrmLO3].bottom(), size(K::win_left_line).width(), 1950});
    at.image(N::imgFrmLB3, K::win_cape3, at[N::imgFrmLO3].left, at[N::imgFrmLL3].bottom());
    // Frame 3's right edge lines up with the address row's right end.
    at.image(N::imgFrmRO3, K::win_cape2, at[N::imgTextR].right() - size(K::win_cape2).width(),
             at[N::imgFrmLO3].top);
    // The right-bottom corner's bottom meets the left-bottom corner's bottom.
    at.image(N::imgFrmRB3, K::win_cape4, at[N::imgFrmRO3].right() - size(K::win_cape4).width(),
             at[N::imgFrmLB3].bottom() - size(K::win_cape4).height());
    // The right side fills from the right-top corner's bottom to the right-bottom corner's top.
    at.stretched(N::imgFrmRL3, K::win_left_line,
                 {at[N::imgFrmRO3].right() - size(K::win_left_line).width(),
                  at[N::imgFrmRO3].bottom(), size(K::win_left_line).width(),
                  at[N::imgFrmRB3].top - at[N::imgFrmRO3].top - at[N::imgFrmRO3].height});
    {
        const int left = at[N::imgFrmLO3].right();
        // Top and bottom sides each fill between their corners.
        at.stretched(N::imgFrmOL3, K::win_on_line,
                     {left, at[N::imgFrmLO3].top, at[N::imgFrmRO3].left - left,
                      size(K::win_on_line).height()});
    }
    {
        const int left = at[N::imgFrmLB3].right();
        at.stretched(N::imgFrmBL3, K::win_on_line,
                     {left, at[N::imgFrmLB3].bottom() - size(K::win_on_line).height(),
                      at[N::imgFrmRB3].left - left, size(K::win_on_line).height()});
    }

    // The list area; the URL list lies inside Picture1 with its border cut off.
    at.box(N::picture1,
           {at[N::imgFrmLL3].left + 10, at[N::imgFrmOL3].bottom() + 20,
            at[N::imgFrmRL3].left - at[N::imgFrmLL3].left - at[N::imgFrmLL3].width,
            at[N::imgFrmBL3].top - at[N::imgFrmLO3].top - at[N::imgFrmLO3].height + 70});
    // Placed relative to Picture1, offset by -10 and larger, so the list's edges fall outside it.
    at.box(N::list2, {-10, -10, at[N::picture1].width + 30, at[N::picture1].height + 50});

    // Captions over their buttons.
    const auto caption = [&](ControlName control, ControlName button, int dx, int dy) {
        // Each caption sits at a fixed offset from its button's top-left; offsets differ per
        // button to centre the caption.
        at.label(control, at[button].left + dx, at[button].top + dy);
    };
    caption(N::labFra1ComAdd, N::imgFra1ComAdd, 150, 40);
    caption(N::labFra1ComDel, N::imgFra1ComDel, 150, 40);
    caption(N::labFra2ComAdd, N::imgFra2ComAdd, 90, 40);
    caption(N::labFra2ComDel, N::imgFra2ComDel, 80, 40);
    caption(N::labFra2ComName, N::imgFra2ComName, 80, 40);
    caption(N::labComBar, N::imgComBar, 250, 70);
    caption(N::labComSave, N::imgComSave, 250, 70);
    caption(N::labComOpt, N::imgComOpt, 250, 70);
    caption(N::labComSkin, N::imgComSkin, 250, 70);
    caption(N::labComMin, N::imgComMin, 150, 70);

    // The three text boxes and the status line.
    const auto textBox = [&](ControlName control, ControlName leftCap, ControlName rightCap) {
        const TwipRect& l = at[leftCap];
        // The box fills from the left cap's right to the right cap's left, 30 below the cap's top
        // and 50 shorter: a cap at top 1000, 300 high, gives a box at 1030, 250 high.
        at.box(control, {l.right(), l.top + 30, at[rightCap].left - l.right(), l.height - 50});
    };
    textBox(N::txtWZ, N::imgTextL, N::imgTextR);
    textBox(N::txtFile, N::imgFrmTxtL1, N::imgFrmTxtR1);
    textBox(N::txtFL, N::imgFrmTxtL2, N::imgFrmTxtR2);
    // The status line starts statusLineOverlap left of the bottom bar's middle and 50 below its
    // top.
    at.label(N::labMsg, at[N::imgBottonMain].left - statusLineOverlap,
             at[N::imgBottonMain].top + 50);
    // Returns a copy; the builder goes away with this call.
    return at.layout();
}
