// An evening between the two days: the first installment, a revenge, and the knots that old saves stopped in.

knot DAY01_END
    do fee phase=1
    第一期的【本局配置金额】金币。
    set current_actor = FE
    set pending_revenge += FE
    set revenge_severity = "heavy"
    do revenge result=begin
    goto REVENGE_OPTIONS

knot REVENGE_OPTIONS
    Ferdia：你骗了我。
    choice 赔钱
        do revenge result=compensate
    choice 使用致歉礼盒 [pin REVENGE_OPTIONS.0.11]
        do item kind=apology_gift
        goto REVENGE_GIFT_RESOLVED
    choice 展开碎骨卷轴 [pin REVENGE_OPTIONS.0.17]
        do item kind=bone_trap
        do revenge result=target_dead residue_gain=2
    choice 开溜
        goto HIDDEN_TRANSFER
    goto NEXT_DAY

knot REVENGE_GIFT_RESOLVED
    do revenge result=forgiven
    他收下了礼盒。
    goto NEXT_DAY

knot HIDDEN_TRANSFER
    一条暗道。
    暗道很长。
    goto NEXT_DAY
