#!/usr/bin/env python3
"""Writes the spirit-beast equipment bag's template
(assets/Resources/Prefabs/UI/LsZBBeiBao.json): the beast's name and stat
sheet, its three own slots, the character's equipment grid of 60 slots and
the two detail popups (the grid's wears a piece on the beast, the worn
slots' takes it off). Run from the repository root; the output is
committed. Shares the look of the bag templates (gen_bag_templates.py)."""
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_bag_templates import (GOLD, PANEL, SLOT, button, close_button, icon_parts, rect, text, write,  # noqa: E402
                               zb_popup)

NAME = "LsZBBeiBao"
WORN = [("One", "useOneItem"), ("Two", "useTwoItem"), ("Three", "useThreeItem")]


def beast_equipment_bag():
    cell, gap, cols, rows = 64, 8, 10, 6
    grid_w, grid_h = cols * cell + (cols - 1) * gap, rows * cell + (rows - 1) * gap
    grid = []
    for i in range(1, cols * rows + 1):
        p = f"Slots/Slot{i}"
        grid.append({"name": f"Slot{i}",
                     "components": [{"type": "RectTransform"}, {"type": "Image", "color": SLOT},
                                    {"type": "QmLsZbItemView", "m_Icon": p + "/Icon", "selectImg": p + "/Select",
                                     "qmLsZBBeiBaoView": ".", "qmZBInfoView": "ZBInfo"}],
                     "children": icon_parts(p, False)})
    view = {"type": "QmLsZBBeiBaoView", "visible": False, "fadeDuration": 0.15, "slots": "Slots",
            "countText": "Count", "gwName": "GwName", "gwInfoText": "Stats", "qmZBInfoView": "ZBInfo",
            "useZbInfoView": "UseZBInfo"}
    worn = []
    for i, (n, field) in enumerate(WORN):
        p = f"Worn/{n}"
        view[field] = p
        worn.append({"name": n,
                     "components": [rect((0, 1), (0, 1), (80, 80), (i * 96, 0)), {"type": "Image", "color": SLOT},
                                    {"type": "QmLsUseZbItemView", "m_Icon": p + "/Icon", "m_BackIcon": p + "/Back",
                                     "pos": i, "qmZBInfoView": "UseZBInfo", "qmLsZBBeiBaoView": "."}],
                     "children": [{"name": "Back", "components": [{"type": "RectTransform", "stretch": True,
                                                                   "size": [-10, -10]},
                                                                  {"type": "Image", "color": "#3a4a6080",
                                                                   "raycastTarget": False}]},
                                  {"name": "Icon", "components": [{"type": "RectTransform", "stretch": True,
                                                                   "size": [-8, -8]},
                                                                  {"type": "Image", "raycastTarget": False,
                                                                   "enabled": False}]}]})
    grid_popup = zb_popup("ZBInfo", (460, 520), (-60, 10), (1, 0.5), [
        button("Use", "装备", (120, 48), (-70, 16), {"target": NAME + "/ZBInfo", "method": "useLsZb"}),
        button("Close", "关闭", (120, 48), (70, 16), {"target": NAME + "/ZBInfo", "method": "Close"},
               color="#604040e0")])
    worn_popup = zb_popup("UseZBInfo", (440, 500), (-180, 40), (0.5, 0.5), [
        button("TakeOff", "卸下", (120, 48), (-70, 16), {"target": NAME + "/UseZBInfo", "method": "quxiaLsZb"}),
        button("Close", "关闭", (120, 48), (70, 16), {"target": NAME + "/UseZBInfo", "method": "Close"},
               color="#604040e0")])
    return {"name": NAME,
            "components": [rect((0.5, 0.5), (0.5, 0.5), (1200, 650), (0, -5)), {"type": "Image", "color": PANEL}, view],
            "children": [text("Title", f"<color={GOLD[:7]}>灵兽装备</color>", (240, 44), (0, -8), 28),
                         close_button(NAME),
                         text("GwName", "", (272, 36), (24, -62), 24, "MiddleLeft", GOLD, (0, 1), (0, 1)),
                         {"name": "Worn", "components": [rect((0, 1), (0, 1), (272, 80), (24, -104))],
                          "children": worn},
                         text("Stats", "", (420, 450), (24, -196), 16, "UpperLeft", None, (0, 1), (0, 1)),
                         text("Count", "", (140, 30), (-24, -60), 22, "MiddleRight", None, (1, 1), (1, 1)),
                         {"name": "Slots", "components": [rect((1, 1), (1, 1), (grid_w, grid_h), (-24, -100)),
                                                          {"type": "GridLayoutGroup", "cellSize": [cell, cell],
                                                           "spacing": [gap, gap], "constraint": "FixedColumnCount",
                                                           "constraintCount": cols}],
                          "children": grid},
                         grid_popup, worn_popup]}


if __name__ == "__main__":
    write(beast_equipment_bag())
