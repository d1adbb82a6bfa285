#pragma once

#include <QRect>
#include <QString>

// Where PO-editor users find a text in the pictures of `kdlc-lng shots`: a translator comment
// "picture: calculator.png 32,64 121x21" names the first picture that shows it and its place
// there (left,top widthxheight, in the picture's pixels). The places are those of the built-in
// texts, so a template and every translation carry the same notes; the pictures of a
// translation show each control at the same place, unless its file moves or resizes it.

// The note of the text with exchange context `context` ("Tmainfrm|grp.calcbtn.Caption");
// empty when no picture shows it, when the program set no stage (ShotStage.h) or when the
// scenes could not be set up. The pictures' places are worked out at the first call that
// finds a stage, once.
QString PictureNote(const QString& context);

// The note's wording, which PO files keep from one version to the next.
QString FormatPictureNote(const QString& picture, const QRect& place);
