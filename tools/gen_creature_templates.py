#!/usr/bin/env python3
"""Writes the placeholder creature templates (assets/Resources/GW/Prefab/*.json):
one per resource path of the creature table, a primitive body coloured per
kind, larger for bosses (on the root: no child holds it), with the controller, agent, body, collider, animator,
timers, overhead name and HP bar, badges, floating-number anchor, muzzle,
barrage point and weapon holder. Run from the repository root."""
import json, os

WEAPONS = ["qm-xsj", "qm-xlj", "qm-cxj", "qm-lyj", "qm-jsj", "qm-arxhj", "qm-aoxuej", "qm-jmj", "qm-honglj"]

# path stem: (shape, colour, boss)
C = {
    "qm-zhuren": ("capsule", "#d9c7a0", False), "qm-zhurling": ("capsule", "#8fd0c0", False),
    "qm-zhumo": ("capsule", "#8a3a4a", False), "qm-baoxiang": ("box", "#c8a040", False),
    "qm-xuncha": ("capsule", "#6080e0", False), "xkl-ft": ("capsule", "#e8e8e0", False),
    "xkl-fh": ("capsule", "#e05050", False), "xkl-wang": ("capsule", "#60c060", True),
    "SpiderRed": ("sphere", "#d03030", False), "SpiderGreen": ("sphere", "#40b040", False),
    "SpiderJing": ("sphere", "#e0c040", True), "qm-saibo": ("capsule", "#c0c0c8", False),
    "qm-saibokb": ("capsule", "#e06040", False), "qm-saiboLei": ("capsule", "#e0e040", True),
    "qm-xiaolonghong": ("box", "#e04040", False), "qm-xiaolonglan": ("box", "#4060e0", False),
    "qm-xiaolonglv": ("box", "#40c060", False), "qm-daozeihuo": ("capsule", "#e07030", False),
    "qm-daozeidu": ("capsule", "#9040c0", False), "qm-daozeier": ("capsule", "#607080", False),
    "qm-daozeida": ("capsule", "#303040", True), "qm-zhulonghuo": ("box", "#e06020", False),
    "qm-zhulonglv": ("box", "#50a030", False), "qm-zhulongjing": ("box", "#e0c030", False),
    "qm-shanlong": ("box", "#708090", False), "qm-shanlonghong": ("box", "#c04050", False),
    "qm-shanlonglan": ("box", "#3050c0", True), "qm-hamalong": ("sphere", "#d0b030", False),
    "qm-hamalonglan": ("sphere", "#4070d0", False), "qm-hamalonglv": ("sphere", "#40b050", False),
    "qm-jiaolong": ("box", "#a08060", False), "qm-jiaolonglv": ("box", "#50a060", False),
    "qm-jiaolonghong": ("box", "#d04030", True), "qm-dilong": ("box", "#806040", False),
    "qm-dilonglv": ("box", "#508040", False), "qm-dilonglan": ("box", "#405090", True),
    "qm-dafeilong": ("box", "#909090", False), "qm-dafeilonglan": ("box", "#4060c0", False),
    "qm-dafeilonghong": ("box", "#c03030", True), "qm-djsz": ("capsule", "#f0f0ff", True),
    "qm-szhuo": ("capsule", "#c02020", True), "qm-liner": ("capsule", "#f0a0c0", False),
}

def icon(name, x):
    # made the first time its status shows
    return {"name": name, "active": False, "lazy": True,
            "components": [{"type": "RectTransform", "anchor": [0.5, 0.5], "size": [24, 24],
                            "anchoredPosition": [x, 0]},
                           {"type": "Image", "sprite": "Icons/Badge/" + name, "raycastTarget": False}]}

def template(stem, shape, colour, boss):
    s = 1.5 if boss else 1.0
    height = 2.0 * s
    # the body's whole size; the unit capsule mesh is 1 wide and 2 tall, so
    # its scale is half its height
    size = {"capsule": [1.0 * s, height, 1.0 * s], "box": [1.4 * s, 1.2 * s, 2.0 * s],
            "sphere": [1.6 * s, 1.0 * s, 1.6 * s]}[shape]
    body_h = size[1]
    scale = [size[0], size[1] / 2, size[2]] if shape == "capsule" else size
    return {
        "name": stem, "tag": "Gw",
        "components": [
            {"type": "NavMeshAgent", "speed": 3.5, "radius": 0.5 * s, "height": max(2.0, body_h),
             "acceleration": 8, "stoppingDistance": 0},
            {"type": "TimerManager"},
            {"type": "Rigidbody", "useGravity": True, "freezeRotation": True},
            {"type": "CapsuleCollider", "radius": 0.5 * s, "height": max(1.0 * s, body_h),
             "center": [0, max(1.0 * s, body_h) / 2, 0]},
            {"type": "Animator", "controller": "Creature"},
            {"type": "CreatureMinds", "gwNameLable": "Head/Name", "gwHpImage": "Head/HpBar/Fill",
             "qmShowDamage": "Numbers", "qmLizhiStateView": "Head/Badges", "sendBody": "SendBody",
             "bgBody": "BgBody", "wuqiBody": "WuqiBody"},
        ],
        "children": [
            {"name": "Head", "position": [0, body_h + 0.5, 0], "scale": [0.01, 0.01, 0.01],
             # the name and bar: a name smaller than 8 pixels cannot be read and is left out
             "components": [{"type": "Canvas", "renderMode": "WorldSpace", "minTextSize": 8},
                            {"type": "RectTransform", "size": [160, 40]}],
             "children": [
                 {"name": "Name", "components": [
                     {"type": "RectTransform", "anchor": [0.5, 1], "pivot": [0.5, 1], "size": [160, 22]},
                     {"type": "Text", "text": "", "fontSize": 16, "alignment": "MiddleCenter",
                      "raycastTarget": False}]},
                 {"name": "HpBar", "components": [
                     {"type": "RectTransform", "anchor": [0.5, 0], "pivot": [0.5, 0], "size": [120, 10]},
                     {"type": "Image", "color": "#202020c0", "raycastTarget": False}],
                  "children": [{"name": "Fill", "components": [
                      {"type": "Image", "color": "#d03030", "imageType": "Filled",
                       "fillMethod": "Horizontal", "fillAmount": 1, "raycastTarget": False}]}]},
            # made the first time a status or a level-up shows
            {"name": "Badges", "lazy": True,
             "components": [{"type": "RectTransform", "anchor": [0.5, 1], "pivot": [0.5, 0], "size": [140, 28],
                             "anchoredPosition": [0, 4]},
                            {"type": "TimerManager"},
                            {"type": "QmLizhiStateView", "bing": "Head/Badges/bing", "fire": "Head/Badges/fire",
                             "du": "Head/Badges/du", "lei": "Head/Badges/lei", "levelUp": "Head/Badges/levelUp"}],
             "children": [icon("bing", -56), icon("fire", -28), icon("du", 0), icon("lei", 28),
                          icon("levelUp", 56)]}]},
            # the floating numbers: the HUD's own world canvas, made at the
            # first number the creature shows
            {"name": "Numbers", "template": "Prefabs/UI/ShowDamage", "position": [0, body_h + 1.4, 0],
             "lazy": True},
            # the muzzle, the barrage point and the weapon holder: made the
            # first time the creature casts, shows a barrage or a weapon
            {"name": "SendBody", "position": [0, body_h * 0.6, 0.6 * s], "lazy": True},
            {"name": "BgBody", "position": [0, body_h + 0.2, 0], "lazy": True},
            {"name": "WuqiBody", "position": [0.5 * s, body_h * 0.5, 0.3 * s], "lazy": True,
             # made when a creature shows one (a lookup by name makes it)
             "children": [{"name": w, "active": False, "lazy": True} for w in WEAPONS]},
        ],
    }, {"mesh": shape, "center": [0, body_h / 2, 0], "size": scale, "color": colour}

def main():
    out = "assets/Resources/GW/Prefab"
    os.makedirs(out, exist_ok=True)
    for stem, (shape, colour, boss) in C.items():
        t, mesh = template(stem, shape, colour, boss)
        # the body's look: a MeshRenderer on the root, its mesh raised to
        # stand on the ground
        t["components"].append({"type": "MeshRenderer", "mesh": mesh["mesh"], "center": mesh["center"],
                                "size": mesh["size"], "color": mesh["color"]})
        with open(os.path.join(out, stem + ".json"), "w", encoding="utf-8") as f:
            json.dump(t, f, ensure_ascii=False, indent=1)
            f.write("\n")

if __name__ == "__main__":
    main()
