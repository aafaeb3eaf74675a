// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick

// The settings rows' system symbols, drawn by us so they look the same with or without an icon theme:
// "smallcircle.filled.circle", "hand.tap", "speaker.wave.1", "clock", "trash", "questionmark.circle",
// "paperplane", "star" and "circle.grid.2x2", in `color`, in a square of `size`.
Canvas {
    id: symbol

    property string name
    property color color: "white"
    property real size: 22

    implicitWidth: size
    implicitHeight: size

    onNameChanged: requestPaint()
    onColorChanged: requestPaint()
    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()

    onPaint: {
        const ctx = getContext("2d")
        ctx.reset()
        const s = Math.min(width, height)
        ctx.translate((width - s) / 2, (height - s) / 2)
        ctx.scale(s / 24, s / 24)  // drawn on a 24 by 24 grid
        ctx.strokeStyle = symbol.color
        ctx.fillStyle = symbol.color
        ctx.lineWidth = 1.8
        ctx.lineCap = "round"
        ctx.lineJoin = "round"
        const circle = (x, y, r) => { ctx.beginPath(); ctx.arc(x, y, r, 0, 2 * Math.PI); ctx.closePath() }
        switch (symbol.name) {
        case "smallcircle.filled.circle":
            circle(12, 12, 9.5); ctx.stroke()
            circle(12, 12, 4); ctx.fill()
            break
        case "hand.tap":
            // Two tap marks over a raised finger and its hand.
            ctx.beginPath(); ctx.arc(10, 7, 4.5, Math.PI * 1.1, Math.PI * 1.9); ctx.stroke()
            ctx.beginPath()
            ctx.moveTo(8.5, 21.5); ctx.lineTo(6, 15.5); ctx.quadraticCurveTo(5.6, 13.8, 7.2, 14.2)
            ctx.lineTo(8.6, 15.6); ctx.lineTo(8.6, 8); ctx.quadraticCurveTo(10, 6.2, 11.4, 8)
            ctx.lineTo(11.4, 12.5); ctx.lineTo(17.4, 13.6); ctx.quadraticCurveTo(19.4, 14.2, 19, 16.4)
            ctx.lineTo(18, 21.5)
            ctx.stroke()
            break
        case "speaker.wave.1":
            ctx.beginPath()
            ctx.moveTo(3, 9); ctx.lineTo(7, 9); ctx.lineTo(12, 4.5); ctx.lineTo(12, 19.5); ctx.lineTo(7, 15)
            ctx.lineTo(3, 15); ctx.closePath(); ctx.fill()
            ctx.beginPath(); ctx.arc(13, 12, 5, -Math.PI / 3.2, Math.PI / 3.2); ctx.stroke()
            break
        case "clock":
            circle(12, 12, 9.5); ctx.stroke()
            ctx.beginPath(); ctx.moveTo(12, 6.5); ctx.lineTo(12, 12); ctx.lineTo(16, 14); ctx.stroke()
            break
        case "trash":
            ctx.beginPath(); ctx.moveTo(3.5, 6); ctx.lineTo(20.5, 6); ctx.stroke()
            ctx.beginPath(); ctx.moveTo(9, 6); ctx.lineTo(9.5, 3); ctx.lineTo(14.5, 3); ctx.lineTo(15, 6); ctx.stroke()
            ctx.beginPath(); ctx.moveTo(5.5, 6); ctx.lineTo(6.8, 21); ctx.lineTo(17.2, 21); ctx.lineTo(18.5, 6); ctx.stroke()
            ctx.beginPath(); ctx.moveTo(10, 10); ctx.lineTo(10.3, 17.5); ctx.moveTo(14, 10); ctx.lineTo(13.7, 17.5); ctx.stroke()
            break
        case "questionmark.circle":
            circle(12, 12, 9.5); ctx.stroke()
            ctx.beginPath(); ctx.arc(12, 9.5, 3, Math.PI * 1.05, Math.PI * 2.35); ctx.lineTo(12, 14.2); ctx.stroke()
            circle(12, 17.3, 1.2); ctx.fill()
            break
        case "paperplane":
            ctx.beginPath()
            ctx.moveTo(2.5, 11); ctx.lineTo(21.5, 3); ctx.lineTo(14, 21.5); ctx.lineTo(11, 13.5); ctx.closePath()
            ctx.stroke()
            ctx.beginPath(); ctx.moveTo(11, 13.5); ctx.lineTo(21.5, 3); ctx.stroke()
            break
        case "star":
            ctx.beginPath()
            for (let i = 0; i < 10; ++i) {
                const r = i % 2 === 0 ? 10 : 4.3
                const a = -Math.PI / 2 + i * Math.PI / 5
                const x = 12 + r * Math.cos(a), y = 12.8 + r * Math.sin(a)
                if (i === 0) ctx.moveTo(x, y); else ctx.lineTo(x, y)
            }
            ctx.closePath(); ctx.stroke()
            break
        case "circle.grid.2x2":
            for (const [x, y] of [[7, 7], [17, 7], [7, 17], [17, 17]]) { circle(x, y, 4); ctx.stroke() }
            break
        default:
            circle(12, 12, 4); ctx.stroke()
        }
    }
}
