/*
 * Builds the palette as a grid of checkable buttons, held in a map from piece code to button with
 * the eraser under Empty. A click is only reported through PiecePicked; which button looks pressed
 * is settled by Show, which marks the one matching the view's SetupPiece. Show also redraws the
 * piece icons, but only when the set or a colour shift differs from the one last drawn.
 */
#include "qt/setup_palette.h"

#include "game/move.h"
#include "gfx/bitmap_resources.h"
#include "qt/picture_image.h"

#include <QGridLayout>
#include <QLabel>
#include <QToolButton>

#include <array>

namespace {

constexpr int IconSize = 32;
constexpr std::array<const char*, 6> KindNames{"Pawn", "Knight", "Bishop", "Rook", "Queen", "King"};
// The light square of the first board stands for an emptied square.
constexpr int EraserBitmap = 107;

QToolButton* PaletteButton(const QString& tip, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setCheckable(true);
    button->setToolTip(tip);
    button->setAccessibleName(tip);
    button->setIconSize(QSize(IconSize, IconSize));
    button->setAutoRaise(true);
    return button;
}

} // namespace

TSetupPalette::TSetupPalette(QWidget* parent) : QWidget(parent) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(2);
    auto* hint = new QLabel("Pick a piece, then click squares:", this);
    grid->addWidget(hint, 0, 0, 1, 6);
    for (int kind = 1; kind <= 6; ++kind) {
        for (const bool white : {true, false}) {
            // Black codes lie BlackOffset above the White ones. Kind 5 reads KindNames[4],
            // "Queen", and lands in column 4, in row 1 for White and row 2 for Black.
            const int piece = white ? kind : kind + BlackOffset;
            const QString name = QString(white ? "White " : "Black ") + KindNames[kind - 1];
            QToolButton* button = PaletteButton(name, this);
            grid->addWidget(button, white ? 1 : 2, kind - 1);
            Buttons[piece] = button;
        }
    }
    QToolButton* eraser = PaletteButton("Eraser: empties the squares clicked", this);
    eraser->setIcon(
        QPixmap::fromImage(SpriteImage(LoadBitmapOrEmpty(EraserBitmap)).scaled(IconSize, IconSize)));
    grid->addWidget(eraser, 3, 0);
    grid->addWidget(new QLabel("Eraser", this), 3, 1, 1, 5);
    Buttons[Empty] = eraser;
    // Runs after the eraser has joined the map, otherwise the eraser would get no click handler.
    for (auto [piece, button] : Buttons) {
        connect(button, &QToolButton::clicked, this, [this, piece = piece](bool checked) {
            // A click on the button already checked unchecks it and reports 0 instead of its
            // piece.
            if (PiecePicked) PiecePicked(checked ? piece : 0);
        });
    }
}

QToolButton* TSetupPalette::ButtonOf(int piece) const {
    const auto found = Buttons.find(piece);
    return found == Buttons.end() ? nullptr : found->second;
}

void TSetupPalette::DrawIcons(const TPanelView& view) {
    DrawnSet = view.PieceSet;
    DrawnWhiteShift = view.WhiteShift;
    DrawnBlackShift = view.BlackShift;
    for (auto [piece, button] : Buttons) {
        // The eraser keeps the board square it got in the constructor, as it depends on neither
        // the set nor the shifts.
        if (piece == Empty) continue;
        const bool white = IsWhitePiece(piece);
        const TSprite sprite = LoadBitmapOrEmpty(PieceBitmap(view.PieceSet, PieceType(piece)));
        const QImage image = SpriteImage(sprite, true, white ? view.WhiteShift : view.BlackShift);
        button->setIcon(QPixmap::fromImage(
            image.scaled(IconSize, IconSize, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    }
}

void TSetupPalette::Show(const TPanelView& view) {
    // DrawnSet starts at -1, so the first Show with a set number of 0 or more draws the icons.
    if (view.PieceSet != DrawnSet || view.WhiteShift != DrawnWhiteShift || view.BlackShift != DrawnBlackShift)
        DrawIcons(view);
    // setChecked does not emit clicked, so marking the pick cannot call PiecePicked again.
    for (auto [piece, button] : Buttons) button->setChecked(piece == view.SetupPiece);
}
