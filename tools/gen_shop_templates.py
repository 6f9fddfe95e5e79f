#!/usr/bin/env python3
"""Writes the shop templates (assets/Resources/Prefabs/UI/ShopBao.json,
MishiShopBao.json, ShopInfo.json, ShopButtons.json) and the item and potion
bags' detail popups (WpInfo.json, YaopInfo.json), with the drawing helpers of
the bag templates. Run from the repository root; the output is committed."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_bag_templates import BUTTON, GOLD, MARK, PANEL, SLOT, button, close_button, rect, text, write  # noqa: E402


def offer_slot(panel, i, price):
    """One offer: icon, mark, optional price, the buy button (its label is the
    caption the code rewrites) and the detail button."""
    p = f"Slots/Slot{i}"
    fields = {"type": "QmMishiShopItemView" if not price else "QmShopItemView", "m_Icon": p + "/Icon",
              "m_selectImg": p + "/Select", "buyText": p + "/Buy/Label"}
    kids = [{"name": "Icon", "components": [rect((0.5, 1), (0.5, 1), (60, 60), (0, -8)),
                                            {"type": "Image", "raycastTarget": False, "enabled": False}]},
            {"name": "Select", "components": [{"type": "RectTransform", "stretch": True},
                                              {"type": "Image", "color": MARK, "raycastTarget": False,
                                               "enabled": False}]}]
    if price:
        fields["priceText"] = p + "/Price"
        kids.append(text("Price", "", (200, 26), (0, -72), 22, color=GOLD))
    target = f"{panel}/{p}"
    kids.append(button("Buy", "购 买" if price else "兑 换", (96, 40), (-52, 8), {"target": target, "method": "buyBtn"}))
    kids.append(button("Detail", "详情", (96, 40), (52, 8), {"target": target, "method": "detailBtn"}))
    return {"name": f"Slot{i}", "components": [{"type": "RectTransform"}, {"type": "Image", "color": SLOT}, fields],
            "children": kids}


def shop(name, title, view, count, cols, price, balance_field, balance_color, extra_view=None):
    cell, gap = (220, 150), 10
    rows = (count + cols - 1) // cols
    grid = (cols * cell[0] + (cols - 1) * gap, rows * cell[1] + (rows - 1) * gap)
    v = {"type": view, "visible": False, "fadeDuration": 0.15, "slots": "Slots", balance_field: "Balance"}
    v.update(extra_view or {})
    return {"name": name,
            "components": [rect((0.5, 0.5), (0.5, 0.5), (grid[0] + 40, grid[1] + 150), (-80, 40)),
                           {"type": "Image", "color": PANEL}, v],
            "children": [text("Title", f"<color={GOLD[:7]}>{title}</color>", (240, 44), (0, -8), 28),
                         close_button(name),
                         {"name": "Slots", "components": [rect((0.5, 1), (0.5, 1), grid, (0, -60)),
                                                          {"type": "GridLayoutGroup", "cellSize": list(cell),
                                                           "spacing": [gap, gap], "constraint": "FixedColumnCount",
                                                           "constraintCount": cols}],
                          "children": [offer_slot(name, i, price) for i in range(1, count + 1)]},
                         text("Balance", "", (260, 36), (20, 18), 24, "MiddleLeft", balance_color, (0, 0), (0, 0)),
                         button("Refresh", "刷新", (120, 44), (-20, 14), {"target": name, "method": "shuaxingBtn"},
                                anchor=(1, 0), pivot=(1, 0))]}


def shop_info():
    return {"name": "ShopInfo",
            "components": [rect((0.5, 0.5), (0.5, 0.5), (360, 480), (440, 20)), {"type": "Image", "color": PANEL},
                           {"type": "QmShopInfoView", "visible": False, "fadeDuration": 0.15, "infoText": "Text"}],
            "children": [text("Title", f"<color={GOLD[:7]}>详情</color>", (200, 40), (0, -8), 26),
                         text("Text", "", (330, 360), (0, -52), 20, "UpperLeft"),
                         button("Close", "关闭", (120, 44), (0, 14), {"target": "ShopInfo", "method": "closeInfoView"})]}


def item_popup():
    return {"name": "WpInfo",
            "components": [rect((1, 0.5), (0, 0.5), (400, 320), (20, 40)), {"type": "Image", "color": PANEL},
                           {"type": "QmWpInfoView", "visible": False, "fadeDuration": 0.15, "icon": "Icon",
                            "conText": "Text", "hechengText": "Hecheng/Line", "hechengView": "Hecheng"}],
            "children": [{"name": "Icon", "components": [rect((0, 1), (0, 1), (80, 80), (16, -16)),
                                                         {"type": "Image", "raycastTarget": False}]},
                         text("Text", "", (270, 150), (-16, -16), 22, "UpperLeft", anchor=(1, 1), pivot=(1, 1)),
                         {"name": "Hecheng", "components": [rect((0.5, 0), (0.5, 0), (380, 100), (0, 64))],
                          "children": [text("Line", "", (360, 36), (0, -4), 22, color=GOLD),
                                       button("Btn", "合成", (120, 44), (0, 6),
                                              {"target": "WpBao/Info", "method": "HechengBtn"})]},
                         button("Close", "关闭", (120, 44), (0, 14), {"target": "WpBao/Info", "method": "closeInfoView"})]}


def potion_popup():
    return {"name": "YaopInfo",
            # right of the action-bar assign dialog, which opens beside it at the screen's centre
            "components": [rect((1, 0.5), (0, 0.5), (320, 300), (425, 40)), {"type": "Image", "color": PANEL},
                           {"type": "QmYaopInfoView", "visible": False, "fadeDuration": 0.15, "icon": "Icon",
                            "countText": "Text"}],
            "children": [{"name": "Icon", "components": [rect((0, 1), (0, 1), (80, 80), (16, -16)),
                                                         {"type": "Image", "raycastTarget": False}]},
                         text("Text", "", (200, 150), (-16, -16), 22, "UpperLeft", anchor=(1, 1), pivot=(1, 1)),
                         button("Drink", "服用", (96, 44), (-104, 14), {"target": "YaopBao/Info", "method": "zjUse"}),
                         button("Beast", "灵兽服用", (96, 44), (0, 14), {"target": "YaopBao/Info", "method": "lsUse"}),
                         button("Close", "关闭", (96, 44), (104, 14),
                                {"target": "YaopBao/Info", "method": "closeInfoView"})]}


def shop_buttons():
    return {"name": "ShopButtons", "components": [rect((1, 1), (1, 1), (84, 104), (-100, -80))],
            "children": [button("Shop", "商店", (80, 48), (0, 0), {"target": "ShopBao", "method": "Show"},
                                anchor=(0.5, 1), pivot=(0.5, 1), color="#30405880"),
                         button("Mishi", "秘市", (80, 48), (0, -56), {"target": "MishiShopBao", "method": "Show"},
                                anchor=(0.5, 1), pivot=(0.5, 1), color="#30405880")]}


if __name__ == "__main__":
    write(shop("ShopBao", "灵石商店", "QmShopBaoView", 6, 3, True, "linshiText", GOLD))
    write(shop("MishiShopBao", "秘市", "QmMishiShopBaoView", 4, 2, False, "gongjiText", "#a0e0ffff",
               {"sxObj": "Refresh"}))
    write(shop_info())
    write(item_popup())
    write(potion_popup())
    write(shop_buttons())
