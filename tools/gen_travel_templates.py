#!/usr/bin/env python3
"""Writes the teleport, arena, guide-text and NPC dialog templates under assets/Resources/Prefabs/UI/.

Run from the repository root: tools/gen_travel_templates.py
"""
import json
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "assets", "Resources", "Prefabs", "UI")


def rect(size, pos, anchor=(0.5, 0.5)):
    return {"type": "RectTransform", "anchor": list(anchor), "pivot": [0.5, 0.5],
            "size": list(size), "anchoredPosition": list(pos)}


def text(name, value, size, pos, font=24, align="MiddleCenter", color=None):
    t = {"type": "Text", "text": value, "fontSize": font, "alignment": align, "raycastTarget": False}
    if color:
        t["color"] = color
    return {"name": name, "components": [rect(size, pos), t]}


def button(name, label, size, pos, on_click, color="#30507aff"):
    return {"name": name,
            "components": [rect(size, pos), {"type": "Image", "color": color},
                           {"type": "Button", "onClick": on_click} if on_click else {"type": "Button"}],
            "children": [text("Label", label, size, (0, 0), font=22)]}


def frame():
    return {"name": "Frame", "components": [{"type": "RectTransform", "stretch": True, "size": [-12, -12]},
                                            {"type": "Image", "color": "#2a3550ff", "raycastTarget": False}]}


def panel(root, size, view, children):
    return {"name": root,
            "components": [{"type": "Canvas", "referenceResolution": [1280, 720], "match": 1, "sortingOrder": 21}],
            "children": [{"name": "Panel",
                          "components": [rect(size, (0, 0)), {"type": "Image", "color": "#1d2536fa"}] + view,
                          "children": [frame()] + children}]}


def fight_panel():
    rows = []
    for i in range(10):
        path = "FightPanel/Panel/Slots/Row%d" % (i + 1)
        rows.append({"name": "Row%d" % (i + 1),
                     "components": [rect((560, 40), (0, 198 - i * 44)), {"type": "Image", "color": "#34405cff"},
                                    {"type": "QmFightItemView", "infoText": "Panel/Slots/Row%d/Info" % (i + 1)}],
                     "children": [text("Info", "", (400, 40), (-70, 0), font=22, align="MiddleLeft"),
                                  button("Fight", "挑战", (110, 34), (215, 0),
                                         {"target": path, "component": "QmFightItemView", "method": "fightBtn"},
                                         color="#7a5a2aff")]})
    slots = {"name": "Slots", "components": [rect((560, 440), (0, -20))], "children": rows}
    return panel("FightPanel", (640, 600),
                 [{"type": "QmFightView", "visible": False, "fadeDuration": 0.2,
                   "msgText": "Panel/MsgText", "slots": "Panel/Slots"},
                  {"type": "TaptapStorage"}],
                 [text("Title", "<b>昆仑排行</b>", (300, 50), (0, 262), font=32, color="#ffd27a"),
                  text("MsgText", "正在读取排行榜…", (500, 60), (0, 0), font=24),
                  slots,
                  button("Close", "关闭", (160, 44), (0, -262),
                         {"target": "FightPanel/Panel", "component": "QmFightView", "method": "closeInfoView"},
                         color="#7a3a3aff")])


WORLD = [("mapThxg", "天荒峡谷"), ("mapPjsd", "贫瘠山地"), ("mapTcgk", "太初古矿"), ("mapLrmg", "灵药秘谷"),
         ("mapXkzd", "悬空之地"), ("mapYslj", "遗失灵界"), ("mapBlss", "不老神山"), ("mapTlzl", "通灵之路")]
INSTANCES = [("mapFbLssl", "灵兽森林"), ("mapFbSgzc", "上古战场")]


def chuans_panel():
    buttons = []
    for i, (scene, name) in enumerate(WORLD):
        x = -150 + (i % 2) * 300
        y = 150 - (i // 2) * 62
        buttons.append(button(scene, name, (260, 50), (x, y),
                              {"target": "ChuansPanel/Panel", "component": "QmChuansView", "method": "goZhuxianMapBtn",
                               "arg": scene}))
    for i, (scene, name) in enumerate(INSTANCES):
        buttons.append(button(scene, name, (260, 50), (-150 + i * 300, -110),
                              {"target": "ChuansPanel/Panel", "component": "QmChuansView", "method": "goFubenMapBtn",
                               "arg": scene}, color="#2a6a50ff"))
    return panel("ChuansPanel", (680, 520),
                 [{"type": "QmChuansView", "visible": False, "fadeDuration": 0.2}],
                 [text("Title", "<b>传送</b>", (300, 50), (0, 222), font=32, color="#ffd27a"),
                  text("Instances", "副本", (200, 30), (0, -70), font=22, color="#a0d8b0")] + buttons +
                 [button("Close", "关闭", (160, 44), (0, -205),
                         {"target": "ChuansPanel/Panel", "component": "QmChuansView", "method": "closeView"},
                         color="#7a3a3aff")])


def xmv_dialog():
    return panel("XmvDialog", (620, 420),
                 [{"type": "QmXmvDialogView", "visible": False, "fadeDuration": 0.2,
                   "title": "Panel/Title", "text": "Panel/Text"}],
                 [text("Title", "<b>小魔女</b>", (300, 50), (0, 170), font=30, color="#ffd27a"),
                  text("Text", "", (560, 280), (0, 0), font=22, align="UpperLeft"),
                  button("Close", "关闭", (160, 44), (0, -170),
                         {"target": "XmvDialog/Panel", "component": "QmXmvDialogView", "method": "Close"},
                         color="#7a3a3aff")])


def npc_dialog_box():
    icon = {"name": "IconHolder", "components": [rect((96, 96), (-220, 40))],
            "children": [{"name": "Icon", "components": [rect((96, 96), (0, 0)), {"type": "Image", "color": "#ffffffff"}]}]}
    return panel("NpcDialogBox", (620, 380),
                 [{"type": "QmNpcDialogBox", "visible": False, "fadeDuration": 0.2, "autoClose": True,
                   "title": "Panel/Title", "text": "Panel/Text", "icon": "Panel/IconHolder/Icon",
                   "m_IconParent": "Panel/IconHolder", "button": "Panel/Buttons/Template"}],
                 [text("Title", "", (400, 50), (0, 150), font=30, color="#ffd27a"),
                  icon,
                  text("Text", "", (420, 180), (50, 30), font=22, align="UpperLeft"),
                  {"name": "Buttons", "components": [rect((560, 60), (0, -140))],
                   "children": [button("Template", "确认", (150, 44), (0, 0), None, color="#30507aff")]}])


def write(name, obj):
    with open(os.path.join(OUT, name + ".json"), "w", encoding="utf-8") as f:
        json.dump(obj, f, ensure_ascii=False, indent=1)
        f.write("\n")


if __name__ == "__main__":
    write("FightPanel", fight_panel())
    write("ChuansPanel", chuans_panel())
    write("XmvDialog", xmv_dialog())
    write("NpcDialogBox", npc_dialog_box())
