// The account client's own sentences: no answer, an answer that is not JSON, a bare status.
import { family } from '../../dictionary';

export const ACCOUNT_CLIENT = family({
  en: {
    acNoAnswer: 'Could not reach Zolvex. Check your connection.',
    acNotJson: 'Unexpected response from server.',
    acRequestFailed: 'Request failed ({status}).',
  },
  ar: {
    acNoAnswer: 'تعذّر الوصول إلى Zolvex. تحقّق من اتصالك.',
    acNotJson: 'رد غير متوقّع من الخادم.',
    acRequestFailed: 'فشل الطلب ({status}).',
  },
  tr: {
    acNoAnswer: "Zolvex'e ulaşılamadı. Bağlantını kontrol et.",
    acNotJson: 'Sunucudan beklenmeyen yanıt.',
    acRequestFailed: 'İstek başarısız oldu ({status}).',
  },
  es: {
    acNoAnswer: 'No se pudo conectar con Zolvex. Revisa tu conexión.',
    acNotJson: 'Respuesta inesperada del servidor.',
    acRequestFailed: 'La solicitud falló ({status}).',
  },
  ru: {
    acNoAnswer: 'Не удалось связаться с Zolvex. Проверьте подключение.',
    acNotJson: 'Неожиданный ответ сервера.',
    acRequestFailed: 'Запрос не выполнен ({status}).',
  },
  pt: {
    acNoAnswer: 'Não foi possível conectar ao Zolvex. Verifique sua conexão.',
    acNotJson: 'Resposta inesperada do servidor.',
    acRequestFailed: 'A solicitação falhou ({status}).',
  },
});
