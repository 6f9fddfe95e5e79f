#!/usr/bin/env python3
"""Writes the bag panel templates (assets/Resources/Prefabs/UI/*Bao*.json and
ZBDuanZao.json): the skill, item, potion, equipment and generic bags, the
equipment detail popups and the forging panel, with their slots laid out on
grids. Run from the repository root; the output is committed."""
import json, os

OUT = "assets/Resources/Prefabs/UI"

PANEL = "#101820ff"
SLOT = "#243042f0"
MARK = "#ffd24070"
BUTTON = "#30405890"
GOLD = "#ffcc33ff"


def rect(anchor, pivot, size, pos=(0, 0)):
    return {"type": "RectTransform", "anchor": list(anchor), "pivot": list(pivot), "size": list(size),
            "anchoredPosition": list(pos)}


def text(name, value, size, pos, font=22, align="MiddleCenter", color=None, anchor=(0.5, 1), pivot=(0.5, 1)):
    t = {"type": "Text", "text": value, "fontSize": font, "alignment": align, "raycastTarget": False}
    if color:
        t["color"] = color
    if align.endswith("Left") or align.startswith("Upper"):
        t["wrap"] = True
    return {"name": name, "components": [rect(anchor, pivot, size, pos), t]}


def button(name, label, size, pos, calls, anchor=(0.5, 0), pivot=(0.5, 0), color=BUTTON, font=22):
    return {"name": name, "components": [rect(anchor, pivot, size, pos), {"type": "Image", "color": color},
                                         {"type": "Button", "onClick": calls}],
            "children": [text("Label", label, size, (0, 0), font, anchor=(0.5, 0.5), pivot=(0.5, 0.5))]}


def close_button(target):
    return button("Close", "关闭", (80, 40), (-8, -8), {"target": target, "method": "Close"},
                  anchor=(1, 1), pivot=(1, 1), color="#604040e0")


def icon_parts(path, count):
    """Children of one slot: icon, optional count with its background, selection mark."""
    kids = [{"name": "Icon", "components": [{"type": "RectTransform", "stretch": True, "size": [-8, -8]},
                                             {"type": "Image", "raycastTarget": False, "enabled": False}]}]
    if count:
        kids.append({"name": "CountBg", "components": [rect((1, 0), (1, 0), (34, 20), (-2, 2)),
                                                       {"type": "Image", "color": "#000000b0", "raycastTarget": False,
                                                        "enabled": False}],
                     "children": [{"name": "Count", "components": [{"type": "RectTransform", "stretch": True},
                                                                  {"type": "Text", "text": "", "fontSize": 16,
                                                                   "alignment": "MiddleRight", "raycastTarget": False,
                                                                   "enabled": False}]}]})
    kids.append({"name": "Select", "components": [{"type": "RectTransform", "stretch": True},
                                                   {"type": "Image", "color": MARK, "raycastTarget": False,
                                                    "enabled": False}]})
    return kids


def simple_bag(name, title, view, slot_type, slot_fields, count, extra_children=(), extra_view=None, pos=(20, 0)):
    cell, gap, cols, rows = 70, 6, 5, 5
    slots = []
    for i in range(1, cols * rows + 1):
        p = f"Slots/Slot{i}"
        fields = {"type": slot_type, "m_Icon": p + "/Icon", "m_selectImg": p + "/Select"}
        if count:
            fields.update({"m_count": p + "/CountBg/Count", "m_countBg": p + "/CountBg"})
        fields.update(slot_fields)
        slots.append({"name": f"Slot{i}", "components": [{"type": "RectTransform"}, {"type": "Image", "color": SLOT},
                                                         fields],
                      "children": icon_parts(p, count)})
    grid_w = cols * cell + (cols - 1) * gap
    v = {"type": view, "visible": False, "fadeDuration": 0.15, "slots": "Slots"}
    v.update(extra_view or {})
    return {"name": name,
            "components": [rect((0, 0.5), (0, 0.5), (400, 540), pos), {"type": "Image", "color": PANEL}, v],
            "children": [text("Title", f"<color={GOLD[:7]}>{title}</color>", (200, 44), (0, -8), 28),
                         close_button(name),
                         {"name": "Slots", "components": [rect((0.5, 1), (0.5, 1), (grid_w, grid_w), (0, -60)),
                                                          {"type": "GridLayoutGroup", "cellSize": [cell, cell],
                                                           "spacing": [gap, gap], "constraint": "FixedColumnCount",
                                                           "constraintCount": cols}],
                          "children": slots}] + list(extra_children)}


def info_popup():
    return {"name": "Info",
            "components": [rect((1, 0.5), (0, 0.5), (400, 300), (440, 60)), {"type": "Image", "color": PANEL},
                           {"type": "QmItemInfoView", "visible": False, "fadeDuration": 0.15, "icon": "Info/Icon",
                            "countText": "Info/Text"}],
            "children": [{"name": "Icon", "components": [rect((0, 1), (0, 1), (80, 80), (16, -16)),
                                                         {"type": "Image", "raycastTarget": False}]},
                         text("Text", "", (270, 200), (-16, -16), 22, "UpperLeft", anchor=(1, 1), pivot=(1, 1)),
                         button("Close", "关闭", (120, 44), (0, 16), {"target": "SkillBao/Info", "method": "closeInfoView"})]}


def skill_bag():
    return simple_bag("SkillBao", "技能", "QmSkillBaoView", "QmSkillBaoItemView",
                      {"qmSkillBaoView": ".", "qmItemInfoView": "Info"}, False, [info_popup()],
                      {"qmItemInfoView": "Info"})


def item_bag():
    balances = [text("LingShi", "", (180, 32), (20, 20), 22, "MiddleLeft", GOLD, (0, 0), (0, 0)),
                text("XianJing", "", (180, 32), (-20, 20), 22, "MiddleRight", "#a0e0ffff", (1, 0), (1, 0))]
    popup = {"name": "Info", "template": "Prefabs/UI/WpInfo"}  # the herb synthesis popup (gen_shop_templates.py)
    return simple_bag("WpBao", "物品", "QmWpBaoView", "QmWpItemView", {"qmWpBaoView": "."}, True, balances + [popup],
                      {"lingShiText": "LingShi", "xianjingText": "XianJing", "qmItemInfoView": "Info"}, (30, -10))


def potion_bag():
    popup = {"name": "Info", "template": "Prefabs/UI/YaopInfo"}  # the drinking popup (gen_shop_templates.py)
    return simple_bag("YaopBao", "丹药", "QmYaopBaoView", "QmYpItemView", {"qmYaopBaoView": "."}, True, [popup],
                      {"qmItemInfoView": "Info"}, pos=(40, 10))


def generic_bag():
    item = {"name": "BeiBaoItem",
            "components": [{"type": "RectTransform"}, {"type": "Image", "color": SLOT},
                           {"type": "QmItemBaseView", "m_Icon": "Icon", "m_Stack": "Stack",
                            "m_qmSelect": "Frame", "m_ItemName": "Name"}],
            "children": [{"name": "Frame", "components": [{"type": "RectTransform", "stretch": True},
                                                          {"type": "Image", "color": "#ffffff30", "raycastTarget": False}]},
                         {"name": "Icon", "components": [{"type": "RectTransform", "stretch": True, "size": [-8, -8]},
                                                         {"type": "Image", "raycastTarget": False}]},
                         {"name": "Name", "components": [{"type": "RectTransform", "stretch": True},
                                                         {"type": "Text", "text": "", "fontSize": 1, "raycastTarget": False,
                                                          "enabled": False}]},
                         text("Stack", "", (40, 20), (-2, 2), 16, "MiddleRight", anchor=(1, 0), pivot=(1, 0))]}
    cell, gap, cols = 64, 6, 9
    grid_w = cols * cell + (cols - 1) * gap
    return {"name": "BeiBao",
            "components": [rect((0.5, 0.5), (0.5, 0.5), (grid_w + 40, 560), (0, 0)), {"type": "Image", "color": PANEL},
                           {"type": "QmBeiBaoView", "visible": False, "fadeDuration": 0.15, "prefabItem": "Prefabs/UI/BeiBaoItem",
                            "slots": "Slots"}],
            "children": [text("Title", f"<color={GOLD[:7]}>背包</color>", (200, 44), (0, -8), 28), close_button("BeiBao"),
                         {"name": "Slots", "components": [rect((0.5, 1), (0.5, 1), (grid_w, 6 * cell + 5 * gap), (0, -60)),
                                                          {"type": "GridLayoutGroup", "cellSize": [cell, cell],
                                                           "spacing": [gap, gap], "constraint": "FixedColumnCount",
                                                           "constraintCount": cols}]},
                         text("xjStack", "", (120, 30), (20, 16), 22, "MiddleLeft", "#a0e0ffff", (0, 0), (0, 0)),
                         text("lsStack", "", (120, 30), (150, 16), 22, "MiddleLeft", GOLD, (0, 0), (0, 0)),
                         text("Count", "", (120, 30), (-20, 16), 22, "MiddleRight", None, (1, 0), (1, 0))]}, item


WORN = [("Tou", "useTouItem", "头"), ("Jia", "useJiaItem", "甲"), ("Shou", "useShouItem", "手"),
        ("Xie", "useXieItem", "鞋"), ("Wq", "useWqItem", "武"), ("Mj", "useMjItem", "面"),
        ("Xiangl", "useXianglItem", "链"), ("Jiezhi", "useJiezhiItem", "戒")]


def zb_popup(name, size, pos, anchor, buttons):
    return {"name": name,
            "components": [rect(anchor, anchor, size, pos), {"type": "Image", "color": "#0c141cf4"},
                           {"type": "QmZBInfoView", "visible": False, "fadeDuration": 0.15, "icon": name + "/Icon",
                            "countText": name + "/Text"}],
            "children": [{"name": "Icon", "components": [rect((0, 1), (0, 1), (80, 80), (16, -16)),
                                                         {"type": "Image", "raycastTarget": False}]},
                         text("Text", "", (size[0] - 130, size[1] - 100), (-16, -16), 18, "UpperLeft",
                              anchor=(1, 1), pivot=(1, 1))] + buttons}


def equipment_bag():
    cell, gap, cols, rows = 64, 8, 10, 6
    grid_w, grid_h = cols * cell + (cols - 1) * gap, rows * cell + (rows - 1) * gap
    grid = []
    for i in range(1, cols * rows + 1):
        p = f"Slots/Slot{i}"
        grid.append({"name": f"Slot{i}",
                     "components": [{"type": "RectTransform"}, {"type": "Image", "color": SLOT},
                                    {"type": "QmZbItemView", "m_Icon": p + "/Icon", "selectImg": p + "/Select",
                                     "qmZBBeiBaoView": ".", "qmZBInfoView": "ZBInfo"}],
                     "children": icon_parts(p, False)})
    worn = []
    view = {"type": "QmZBBeiBaoView", "visible": False, "fadeDuration": 0.15, "slots": "Slots",
            "countText": "Count", "playerInfo": "Stats", "qmZBInfoView": "ZBInfo", "useZbInfoView": "UseZBInfo"}
    for i, (n, field, label) in enumerate(WORN):
        p = f"Worn/{n}"
        view[field] = p
        worn.append({"name": n,
                     "components": [rect((0, 1), (0, 1), (80, 80), ((i % 2) * 96, -(i // 2) * 96)),
                                    {"type": "Image", "color": SLOT},
                                    {"type": "QmUseZbItemView", "m_Icon": p + "/Icon", "m_BackIcon": p + "/Back",
                                     "qmZBInfoView": "UseZBInfo", "qmZBBeiBaoView": "."}],
                     "children": [{"name": "Back", "components": [{"type": "RectTransform", "stretch": True, "size": [-10, -10]},
                                                                  {"type": "Image", "sprite": "Icons/Slot/" + label,
                                                                   "color": "#ffffff50", "raycastTarget": False}]},
                                  {"name": "Icon", "components": [{"type": "RectTransform", "stretch": True, "size": [-8, -8]},
                                                                  {"type": "Image", "raycastTarget": False, "enabled": False}]}]})
    grid_popup = zb_popup("ZBInfo", (460, 520), (-40, 0), (1, 0.5), [
        button("Use", "装备", (96, 48), (-165, 16), {"target": "ZBBeiBao/ZBInfo", "method": "useZb"}),
        button("Sale", "出售", (96, 48), (-55, 16), {"target": "ZBBeiBao/ZBInfo", "method": "saleZb"}),
        button("Forge", "锻造", (96, 48), (55, 16), {"target": "ZBBeiBao/ZBInfo", "method": "openDuanzaoView"}),
        button("Close", "关闭", (96, 48), (165, 16), {"target": "ZBBeiBao/ZBInfo", "method": "Close"},
               color="#604040e0")])
    worn_popup = zb_popup("UseZBInfo", (440, 500), (-200, 30), (0.5, 0.5), [
        button("TakeOff", "卸下", (120, 48), (-70, 16), {"target": "ZBBeiBao/UseZBInfo", "method": "quxiaZb"}),
        button("Close", "关闭", (120, 48), (70, 16), {"target": "ZBBeiBao/UseZBInfo", "method": "Close"},
               color="#604040e0")])
    return {"name": "ZBBeiBao",
            "components": [rect((0.5, 0.5), (0.5, 0.5), (1220, 660), (0, 0)), {"type": "Image", "color": PANEL}, view],
            "children": [text("Title", f"<color={GOLD[:7]}>背包</color>", (200, 44), (0, -8), 28),
                         close_button("ZBBeiBao"),
                         button("Items", "物品", (110, 44), (24, -10), {"target": "WpBao", "method": "Show"},
                                anchor=(0, 1), pivot=(0, 1)),
                         text("Count", "", (140, 30), (-24, -60), 22, "MiddleRight", None, (1, 1), (1, 1)),
                         {"name": "Worn", "components": [rect((0, 1), (0, 1), (176, 368), (24, -70))],
                          "children": worn},
                         text("Stats", "", (260, 560), (220, -70), 16, "UpperLeft", None, (0, 1), (0, 1)),
                         {"name": "Slots", "components": [rect((1, 1), (1, 1), (grid_w, grid_h), (-24, -100)),
                                                          {"type": "GridLayoutGroup", "cellSize": [cell, cell],
                                                           "spacing": [gap, gap], "constraint": "FixedColumnCount",
                                                           "constraintCount": cols}],
                          "children": grid},
                         grid_popup, worn_popup]}


def forge_panel():
    return {"name": "ZBDuanZao",
            "components": [rect((0.5, 0.5), (0.5, 0.5), (560, 500), (0, 0)), {"type": "Image", "color": "#141c26f8"},
                           {"type": "QmZBDuanZaoView", "visible": False, "fadeDuration": 0.15, "icon": "Icon",
                            "countText": "Text", "xiaohaoText": "Cost", "lingshiText": "LingShi",
                            "hantieText": "HanTie", "msgText": "Msg"}],
            "children": [text("Title", f"<color={GOLD[:7]}>锻造</color>", (200, 44), (0, -8), 28),
                         close_button("ZBDuanZao"),
                         {"name": "Icon", "components": [rect((0, 1), (0, 1), (80, 80), (20, -60)),
                                                         {"type": "Image", "raycastTarget": False}]},
                         text("Text", "", (420, 220), (-20, -60), 18, "UpperLeft", None, (1, 1), (1, 1)),
                         text("LingShi", "", (240, 30), (20, -290), 22, "MiddleLeft", GOLD, (0, 1), (0, 1)),
                         text("HanTie", "", (240, 30), (-20, -290), 22, "MiddleRight", "#c0d0e0ff", (1, 1), (1, 1)),
                         text("Cost", "", (520, 30), (0, -328), 22, "MiddleCenter", None),
                         text("Msg", "", (520, 30), (0, -364), 22, "MiddleCenter", "#ff6060ff"),
                         button("Forge", "锻造", (150, 52), (-90, 20), {"target": "ZBDuanZao", "method": "duanzhaoZbBtn"}),
                         button("Cancel", "关闭", (150, 52), (90, 20), {"target": "ZBDuanZao", "method": "Close"},
                                color="#604040e0")]}


def write(obj):
    path = os.path.join(OUT, obj["name"] + ".json")
    with open(path, "w", encoding="utf-8") as f:
        json.dump(obj, f, ensure_ascii=False, indent=1)
        f.write("\n")


if __name__ == "__main__":
    for build in (skill_bag, item_bag, potion_bag, equipment_bag, forge_panel):
        write(build())
    bag, item = generic_bag()
    write(bag)
    write(item)
