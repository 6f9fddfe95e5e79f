#!/usr/bin/env python3
"""Writes the spirit-beast bag's template (assets/Resources/Prefabs/UI/LingshouBao.json):
the bag with its 24 slots, and beside it the beast's detail popup (its text
and the deploy, rest, equipment, release and close buttons) and its
attribute-point view (the stats, the point editor and the reset). Run from
the repository root; the output is committed."""
import json, os

OUT = "assets/Resources/Prefabs/UI"

PANEL = "#101820ff"
POPUP = "#141c26ff"
SLOT = "#243042f0"
MARK = "#ffd24070"
BUTTON = "#30405890"
RED = "#604040e0"
GOLD = "#ffcc33"
LABEL = "#e0e0e0"

ROOT = "LingshouBao"


def rect(anchor, pivot, size, pos=(0, 0)):
    return {"type": "RectTransform", "anchor": list(anchor), "pivot": list(pivot), "size": list(size),
            "anchoredPosition": list(pos)}


def text(name, value, size, pos, font=22, align="MiddleCenter", color=None, anchor=(0, 1), pivot=(0, 1)):
    t = {"type": "Text", "text": value, "fontSize": font, "alignment": align, "raycastTarget": False}
    if color:
        t["color"] = color
    if align.startswith("Upper"):
        t["wrap"] = True
    return {"name": name, "components": [rect(anchor, pivot, size, pos), t]}


def button(name, label, size, pos, calls, anchor=(0, 1), pivot=(0, 1), color=BUTTON, font=22):
    return {"name": name, "components": [rect(anchor, pivot, size, pos), {"type": "Image", "color": color},
                                         {"type": "Button", "onClick": calls}],
            "children": [text("Label", label, size, (0, 0), font, anchor=(0.5, 0.5), pivot=(0.5, 0.5))]}


def title(value):
    return text("Title", f"<color={GOLD}>{value}</color>", (300, 44), (0, -8), 28, anchor=(0.5, 1), pivot=(0.5, 1))


def slot(i):
    p = f"Slots/Slot{i}"
    return {"name": f"Slot{i}",
            "components": [{"type": "RectTransform"}, {"type": "Image", "color": SLOT},
                           {"type": "QmLsItemView", "m_Ícon": p + "/Icon", "m_selectImg": p + "/Select",
                            "qmLingshouBaoView": "."}],
            "children": [{"name": "Icon", "components": [{"type": "RectTransform", "stretch": True, "size": [-8, -8]},
                                                         {"type": "Image", "raycastTarget": False, "enabled": False}]},
                         {"name": "Select", "components": [{"type": "RectTransform", "stretch": True},
                                                           {"type": "Image", "color": MARK, "raycastTarget": False,
                                                            "enabled": False}]}]}


def info_popup():
    target = ROOT + "/Info"
    actions = [("ChuZhan", "出战", "chanZhanBtn"), ("XiuXi", "休息", "xiuxiBtn"), ("ZhuangBei", "装备", "goZhuangBeiBtn"),
               ("FangSheng", "放生", "fangshengBtn"), ("Close", "关闭", "closeInfoView")]
    buttons = [button(n, label, (78, 48), (14 + i * 84, 16), {"target": target, "method": m}, anchor=(0, 0), pivot=(0, 0),
                      color=RED if n == "Close" else BUTTON)
               for i, (n, label, m) in enumerate(actions)]
    return {"name": "Info",
            "components": [rect((1, 0.5), (0, 0.5), (440, 600), (10, 0)), {"type": "Image", "color": POPUP},
                           {"type": "QmLinshouInfoView", "visible": False, "fadeDuration": 0.15, "infoText": "Info/Text",
                            "qmLingshouBaoView": "."}],
            "children": [text("Text", "", (408, 500), (16, -16), 18, "UpperLeft")] + buttons}


STATS = [("Hp", "生命", 1), ("Mp", "灵力", 2), ("Attack", "攻击", 3), ("Defend", "防御", 4)]


def point_view():
    target = ROOT + "/JdInfo"
    info_rows, edit_rows = [], []
    for row, (key, label, kind) in enumerate(STATS):
        y = -row * 50
        info_rows += [text(label + "Label", label, (90, 40), (0, y), 22, "MiddleLeft", LABEL),
                      text(key, "", (200, 40), (90, y), 22, "MiddleLeft")]
        edit_rows += [text(label + "Label", label, (64, 40), (0, y), 22, "MiddleLeft", LABEL),
                      text("Edit" + key, "", (110, 40), (64, y), 22, "MiddleLeft"),
                      button(f"Sub{kind}", "-", (44, 40), (178, y), {"target": target, "method": "editSub", "arg": kind}),
                      text("Edit" + key + "Add", "", (50, 40), (224, y), 22),
                      button(f"Add{kind}", "+", (44, 40), (276, y), {"target": target, "method": "editAdd", "arg": kind})]
    edit_rows += [text("JiadianLabel", "剩余点数", (110, 40), (0, -200), 22, "MiddleLeft", LABEL),
                  text("Jiadian", "", (60, 40), (110, -200), 22, "MiddleLeft", GOLD),
                  button("Ok", "确定", (110, 44), (210, -198), {"target": target, "method": "editOk"})]
    view = {"type": "QmGwJdInfoView", "visible": False, "fadeDuration": 0.15, "editView": "JdInfo/Edit",
            "infoView": "JdInfo/Info"}
    for key, _, _ in STATS:
        low = key.lower()
        view[low] = f"JdInfo/Info/{key}"
        view["edit" + low] = f"JdInfo/Edit/Edit{key}"
        view["edit" + low + "Add"] = f"JdInfo/Edit/Edit{key}Add"
    view["jiadian"] = "JdInfo/Edit/Jiadian"
    return {"name": "JdInfo",
            "components": [rect((1, 0.5), (0, 0.5), (350, 600), (460, 0)), {"type": "Image", "color": POPUP}, view],
            "children": [title("加点"),
                         {"name": "Info", "components": [rect((0, 1), (0, 1), (320, 250), (16, -70))],
                          "children": info_rows},
                         {"name": "Edit", "components": [rect((0, 1), (0, 1), (320, 250), (16, -70))],
                          "children": edit_rows},
                         button("ChongZhi", "重置加点", (150, 48), (0, 20), {"target": target, "method": "chongzhiDlg"},
                                anchor=(0.5, 0), pivot=(0.5, 0))]}


def beast_bag():
    cell, gap, cols, rows = 80, 8, 4, 6
    grid_w, grid_h = cols * cell + (cols - 1) * gap, rows * cell + (rows - 1) * gap
    return {"name": ROOT,
            "components": [rect((0, 0.5), (0, 0.5), (grid_w + 40, 600), (10, 0)), {"type": "Image", "color": PANEL},
                           {"type": "QmLingshouBaoView", "visible": False, "fadeDuration": 0.15, "slots": "Slots",
                            "qmItemInfoView": "Info", "qmGwJdInfoView": "JdInfo"}],
            "children": [title("灵兽"),
                         button("Close", "关闭", (80, 40), (-8, -8), {"target": ROOT, "method": "Close"},
                                anchor=(1, 1), pivot=(1, 1), color=RED),
                         {"name": "Slots", "components": [rect((0.5, 1), (0.5, 1), (grid_w, grid_h), (0, -60)),
                                                          {"type": "GridLayoutGroup", "cellSize": [cell, cell],
                                                           "spacing": [gap, gap], "constraint": "FixedColumnCount",
                                                           "constraintCount": cols}],
                          "children": [slot(i) for i in range(1, cols * rows + 1)]},
                         info_popup(), point_view()]}


if __name__ == "__main__":
    obj = beast_bag()
    with open(os.path.join(OUT, obj["name"] + ".json"), "w", encoding="utf-8") as f:
        json.dump(obj, f, ensure_ascii=False, indent=1)
        f.write("\n")
