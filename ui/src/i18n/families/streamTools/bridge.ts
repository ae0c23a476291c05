// Stream tools, bridge client: the failure texts of bridge calls and the template hint.
import { family } from '../../dictionary';

export const STREAM_TOOLS_BRIDGE = family({
  en: {
    errNotRunning: 'Zolvex LIVE is not running. Start it from the sidebar, then try again.',
    errNotAllowed: 'This window is no longer signed in to Zolvex LIVE. Restart it from the sidebar.',
    errOldService: 'Zolvex LIVE is running an older version than this window. Restart it from the sidebar.',
    errTooBig: 'That file is too big for Zolvex LIVE to take.',
    errServiceProblem: 'Zolvex LIVE could not do that. Nothing was changed — try again.',
    errRefused: 'Zolvex LIVE refused that. Nothing was changed.',
    placeholderHint: 'You can use {name}, {gift}, {count} and {diamonds}.',
  },
  ar: {
    errNotRunning: 'Zolvex LIVE لا يعمل. شغّله من الشريط الجانبي ثم حاول مرة أخرى.',
    errNotAllowed: 'لم تعد هذه النافذة متصلة بـ Zolvex LIVE. أعد تشغيله من الشريط الجانبي.',
    errOldService: 'يعمل Zolvex LIVE بإصدار أقدم من هذه النافذة. أعد تشغيله من الشريط الجانبي.',
    errTooBig: 'هذا الملف أكبر من أن يستقبله Zolvex LIVE.',
    errServiceProblem: 'تعذّر على Zolvex LIVE تنفيذ ذلك. لم يتغيّر شيء — حاول مرة أخرى.',
    errRefused: 'رفض Zolvex LIVE ذلك. لم يتغيّر شيء.',
    placeholderHint: 'يمكنك استخدام {name} و{gift} و{count} و{diamonds}.',
  },
  tr: {
    errNotRunning: 'Zolvex LIVE çalışmıyor. Kenar çubuğundan başlatın, sonra yeniden deneyin.',
    errNotAllowed: 'Bu pencere artık Zolvex LIVE’a bağlı değil. Kenar çubuğundan yeniden başlatın.',
    errOldService: 'Zolvex LIVE bu pencereden daha eski bir sürümle çalışıyor. Kenar çubuğundan yeniden başlatın.',
    errTooBig: 'Bu dosya Zolvex LIVE’ın alamayacağı kadar büyük.',
    errServiceProblem: 'Zolvex LIVE bunu yapamadı. Hiçbir şey değişmedi — yeniden deneyin.',
    errRefused: 'Zolvex LIVE bunu reddetti. Hiçbir şey değişmedi.',
    placeholderHint: '{name}, {gift}, {count} ve {diamonds} kullanabilirsiniz.',
  },
  es: {
    errNotRunning: 'Zolvex LIVE no está en marcha. Inícialo desde la barra lateral y vuelve a intentarlo.',
    errNotAllowed: 'Esta ventana ya no tiene sesión en Zolvex LIVE. Reinícialo desde la barra lateral.',
    errOldService: 'Zolvex LIVE usa una versión más antigua que esta ventana. Reinícialo desde la barra lateral.',
    errTooBig: 'Ese archivo es demasiado grande para Zolvex LIVE.',
    errServiceProblem: 'Zolvex LIVE no pudo hacerlo. No se cambió nada — inténtalo de nuevo.',
    errRefused: 'Zolvex LIVE lo rechazó. No se cambió nada.',
    placeholderHint: 'Puedes usar {name}, {gift}, {count} y {diamonds}.',
  },
  ru: {
    errNotRunning: 'Zolvex LIVE не запущен. Запустите его с боковой панели и повторите попытку.',
    errNotAllowed: 'Это окно больше не подключено к Zolvex LIVE. Перезапустите его с боковой панели.',
    errOldService: 'Zolvex LIVE работает в более старой версии, чем это окно. Перезапустите его с боковой панели.',
    errTooBig: 'Этот файл слишком велик для Zolvex LIVE.',
    errServiceProblem: 'Zolvex LIVE не смог это сделать. Ничего не изменилось — попробуйте ещё раз.',
    errRefused: 'Zolvex LIVE отклонил это. Ничего не изменилось.',
    placeholderHint: 'Можно использовать {name}, {gift}, {count} и {diamonds}.',
  },
  pt: {
    errNotRunning: 'O Zolvex LIVE não está em execução. Inicie-o pela barra lateral e tente novamente.',
    errNotAllowed: 'Esta janela não está mais conectada ao Zolvex LIVE. Reinicie-o pela barra lateral.',
    errOldService: 'O Zolvex LIVE está numa versão mais antiga que esta janela. Reinicie-o pela barra lateral.',
    errTooBig: 'Esse arquivo é grande demais para o Zolvex LIVE.',
    errServiceProblem: 'O Zolvex LIVE não conseguiu fazer isso. Nada foi alterado — tente novamente.',
    errRefused: 'O Zolvex LIVE recusou isso. Nada foi alterado.',
    placeholderHint: 'Você pode usar {name}, {gift}, {count} e {diamonds}.',
  },
});
