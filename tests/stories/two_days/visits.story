knot START
    开张了。
    goto NEXT_DAY

visit MY01
    actor MY
    day 1
    order 1
    commission 烛泪
    description 带回一勺烛泪。
    monster 101
    reward 150

part enter
    Myth：这里是正门吗？
    [serious] 她盯着地图。

part topics
    topic 问面具
        check information perception
            [hurt] Myth：是师父的批注。
            do info key=批注
            remember knows_mask
        else
            Myth：挡灰用的。
    topic 鼓励她 [if knows_mask, credit willpower]
        check influence willpower [bonus 2]
            shift courage +10
        else
            shift courage -

visit FE01
    actor FE
    day 1
    order 2
    commission 旧靴
    description 找回一只靴子。
    monster 111
    reward 200

part enter
    Ferdia：有活吗？

part refused
    Ferdia：改天。

visit MY02
    actor MY
    day 2
    order 1
    commission 蘑菇
    description 采一朵蘑菇。
    monster 131
    reward 100

part enter
    Myth：{knows_mask ? "你还记得批注吧。" : "我又来了。"}
