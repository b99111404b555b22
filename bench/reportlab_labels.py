#!/usr/bin/python3
"""The yardstick for the label benchmark: the same classic label content (texts, Code 128 and QR codes,
frames and the amount banner) drawn by ReportLab on A4 pages into one compressed PDF in memory, on one
core. Prints "reportlab labels per second: N". Usage: reportlab_labels.py [labels] [rounds]"""
import io
import sys
import time

from reportlab.graphics import renderPDF
from reportlab.graphics.barcode import code128, qr
from reportlab.graphics.shapes import Drawing
from reportlab.lib.pagesizes import A4
from reportlab.pdfbase import pdfmetrics
from reportlab.pdfbase.ttfonts import TTFont
from reportlab.pdfgen import canvas

FONT_DIR = "/usr/share/fonts/truetype/noto/"
pdfmetrics.registerFont(TTFont("Regular", FONT_DIR + "NotoSansArabic-Regular.ttf"))
pdfmetrics.registerFont(TTFont("Bold", FONT_DIR + "NotoSansArabic-Bold.ttf"))


def shipment(i):
    return {
        "tracking": "TRV%d" % (10000000 + i),
        "reference": "ORD-%d" % i,
        "store": "متجر النيل للملابس",
        "name": "منى عبد الرحمن السيد",
        "phone": "0101234%d" % (1000 + i % 9000),
        "address": "١٢ شارع النيل، الدقي، بجوار محطة المترو، الدور الثالث",
        "city": "الجيزة",
        "amount": 1250.5 + i,
    }


def label(page, s):
    width, height = A4
    left, right, top = 18, width - 18, height - 18
    page.setFont("Bold", 24)
    page.drawRightString(right, top - 24, "النيل إكسبريس")
    page.setFont("Regular", 12)
    page.drawRightString(right, top - 44, "بوليصة شحن")
    page.roundRect(left, top - 22, 90, 22, 6)
    bars = code128.Code128(s["tracking"], barHeight=66, barWidth=1.2)
    bars.drawOn(page, 150, top - 156)
    code = qr.QrCodeWidget(s["tracking"])
    drawing = Drawing(72, 72)
    drawing.add(code)
    renderPDF.draw(drawing, page, 404, top - 159)
    page.setFont("Bold", 18)
    page.drawCentredString(width / 2, top - 176, s["tracking"])
    code128.Code128(s["reference"], barHeight=20, barWidth=0.8).drawOn(page, 150, top - 222)
    page.setFont("Regular", 10)
    page.drawRightString(right - 10, top - 214, "رقم المرجع: " + s["reference"])
    page.roundRect(left, top - 272, width - 36, 40, 6)
    page.drawRightString(right - 12, top - 256, "المطلوب تحصيله")
    page.drawString(left + 12, top - 256, "%.2f ج.م" % s["amount"])
    rows = [("الاسم", s["name"]), ("الموبايل", s["phone"]), ("المحافظة / المنطقة", s["city"]),
            ("العنوان", s["address"]), ("قيمة التحصيل", "%.2f" % s["amount"]), ("تكلفة الشحن", "45.00"),
            ("الوزن", "1.50 كجم"), ("المحتوى", "ملابس"), ("نوع الخدمة", "عادي"),
            ("التسليم الجزئي", "غير مسموح"), ("التاجر", s["store"]), ("رقم البوليصة", s["tracking"]),
            ("وجهة المرتجع", "يرجع إلى مخزن الشركة ثم إلى التاجر بعد الفحص")]
    y = top - 300
    for name, value in rows:
        page.setFont("Regular", 10)
        page.drawRightString(right - 10, y, name)
        page.setFont("Bold", 10)
        page.drawRightString(right - 132, y, value)
        y -= 16
    for section in range(4):
        page.roundRect(left, top - 341 - section * 60, width - 36, 56, 6)
    page.setFont("Regular", 9)
    for i in range(4):
        page.rect(right - 60 - i * 130, top - 570, 10, 10)
        page.drawRightString(right - 64 - i * 130, top - 568, "محاولة %d" % (i + 1))
    page.drawCentredString(width / 4, top - 632, "توقيع العميل")
    page.drawCentredString(width * 3 / 4, top - 632, "توقيع المندوب")


def seconds_for(count):
    start = time.perf_counter()
    out = io.BytesIO()
    page = canvas.Canvas(out, pagesize=A4, pageCompression=1)
    for i in range(count):
        label(page, shipment(i))
        page.showPage()
    page.save()
    return time.perf_counter() - start


def main():
    count = int(sys.argv[1]) if len(sys.argv) > 1 else 1000
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 2
    best = min(seconds_for(count) for _ in range(rounds))
    print("reportlab labels per second: %.0f" % (count / best))


if __name__ == "__main__":
    main()
