#!/usr/bin/env python3
"""Puts the NPC zones and the start marker into every map scene (assets/scenes/map*.json).

Each map's NpcZones group gets: the guide (type 0) and the shop (type 1)
ungrouped, the groups Mishi (secret market, type 2), ChuangSong (teleport,
type 3) and Kunlun (arena, type 4) switched per map by QmNpcMgrView, which
sits on NpcZones itself. The secret market is placed active on the two
instances with loot (灵兽森林, 上古战场) and inactive elsewhere. The
PlayerStart object gets its QmPlayerStartPos. Run from the repository root.
"""
import json
import os

SCENES = os.path.join(os.path.dirname(__file__), "..", "assets", "scenes")
MAPS = ["mapThxg", "mapPjsd", "mapTcgk", "mapLrmg", "mapXkzd", "mapYslj", "mapBlss", "mapTlzl",
        "mapFbLssl", "mapFbSgzc", "mapDujie", "mapKunlun"]
MISHI_ON = {"mapFbLssl", "mapFbSgzc"}

# type: (name, position, colour); around the arrival point (1, 1, 1), off the
# paths east and north-east that the other scripts walk
NPCS = {
    0: ("Guide", [1, 1.5, -6], [0.85, 0.45, 0.85]),
    1: ("Shop", [-6, 1.5, -6], [0.9, 0.75, 0.3]),
    2: ("Mishi", [-13, 1.5, 1], [0.55, 0.35, 0.2]),
    3: ("ChuangSong", [-6, 1.5, 1], [0.3, 0.8, 0.9]),
    4: ("Kunlun", [1, 1.5, 8], [0.9, 0.3, 0.3]),
}


def npc(kind):
    name, pos, colour = NPCS[kind]
    return {"name": name + "Npc", "position": pos,
            "components": [{"type": "BoxCollider", "size": [4, 3, 4], "isTrigger": True},
                           {"type": "QmNpcView", "npcType": kind},
                           {"type": "MeshRenderer", "mesh": "cylinder", "size": [0.8, 1.5, 0.8], "color": colour}]}


def group(name, kind, active):
    g = {"name": name, "children": [npc(kind)]}
    if not active:
        g["active"] = False
    return g


def zones(scene):
    return {"name": "NpcZones",
            "components": [{"type": "QmNpcMgrView", "mishiObj": "NpcZones/Mishi",
                            "chuangSongObj": "NpcZones/ChuangSong", "kunlunObj": "NpcZones/Kunlun"}],
            "children": [npc(0), npc(1), group("Mishi", 2, scene in MISHI_ON),
                         group("ChuangSong", 3, True), group("Kunlun", 4, True)]}


NPC_LINE = '    {"name": "NpcZones", "children": []},'
START_LINE = '    {"name": "PlayerStart", "position": [1, 1, 1]},'


def main():
    # Only the two lines of each scene change; the rest of the file is kept.
    for scene in MAPS:
        path = os.path.join(SCENES, scene + ".json")
        with open(path, encoding="utf-8") as f:
            lines = f.read().split("\n")
        for i, line in enumerate(lines):
            if line == NPC_LINE or line.startswith('    {"name": "NpcZones", "components"'):
                lines[i] = "    " + json.dumps(zones(scene), ensure_ascii=False) + ","
            elif line == START_LINE:
                lines[i] = '    {"name": "PlayerStart", "position": [1, 1, 1], "components": [{"type": "QmPlayerStartPos"}]},'
        with open(path, "w", encoding="utf-8") as f:
            f.write("\n".join(lines))


if __name__ == "__main__":
    main()
